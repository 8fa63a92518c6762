/*
 * Plays a match of two innings on the ball play of DeliveryLayer. init builds the scene, the plan
 * and the hidden panels; after that each ball's result goes through scoreStep, which shows and
 * counts it, to nextEvent, which picks what follows: another ball, the over panel, the change of
 * innings or the end. A panel holds the game simply because no ball is booked until its button is
 * pressed. runs, wickets and balls belong to the innings under way; changeInnings and gameOver
 * copy them to the player's or the opponent's totals, chosen by isBatting, before ResultService
 * gets both.
 */
#include "batting/GamePlay.h"

#include <cstdio>
#include <vector>

#include "bridge/NativeUtils.h"
#include "career/WorldCupCareer.h"
#include "competition/ResultService.h"
#include "data/PreferenceKeys.h"
#include "data/TimingHelp.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Animation.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/TextureCache.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "screens/ScreenParts.h"
#include "screens/WinningScene.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

const char* const kFont = "fonts/Teko-Regular.ttf";
const char* const kClick = "sounds/click.mp3";
const char* const kCrowd = "sounds/crowdcheer.mp3";
const char* const kMenuMusic = "sounds/Gamebgmusic.mp3";
const char* const kOhh = "sounds/ohh.mp3";
const char* const kApplause = "sounds/applause.mp3";
const char* const kRunSound = "sounds/runsound.mp3";
// Timing help while bowling: the line above the dial panel, the strip between it and the
// scoreboard.
constexpr float kDialLineY = 695.0f;
constexpr float kDialStripY = 555.0f;

engine::Audio& audio() { return engine::Audio::instance(); }
engine::Preferences& preferences() { return engine::Preferences::instance(); }

}  // namespace

RefPtr<engine::Scene> GamePlay::scene(std::shared_ptr<Match> match) {
    return engine::sceneWithLayer<GamePlay>(std::move(match));
}

GamePlay::View GamePlay::view() const {
    // The values are matched to the fields of View by position, so a new field has to go in at the
    // same place in both.
    return {DeliveryLayer::view(),
            target,
            totalBalls,
            planLevel,
            secondInnings,
            myScore,
            myWickets,
            chaseLabel.get(),
            board.view(),
            ground.get(),
            dialPanel.get(),
            overPanel.get(),
            overTitle.get(),
            inningsPanel.get(),
            helpPicture.get(),
            helpMenu.get(),
            centrePicture.get(),
            star.get(),
            ballTrail.get(),
            timingHelp.view()};
}

// --- building --------------------------------------------------------------------------------

bool GamePlay::init() {
    if (!Layer::init()) return false;
    // The scenery, the batsman's skin and the panels use both teams without asking again, so a
    // record that lacks one is turned away before anything is built.
    if (!match || !match->getTeamA() || !match->getTeamB()) {
        engine::logLine("GamePlay: a match needs a record with both teams");
        return false;
    }

    readVisibleArea();
    int overs = match->getOver();
    if (overs < 1) {
        engine::logLine("GamePlay: a match of " + std::to_string(overs) + " overs; playing one");
        overs = 1;
    }
    // Six balls an over: a 5-over match gives 30 balls an innings. The plan's length and the end
    // of each innings both follow from this number, which is why a match of no overs is raised to
    // one above.
    totalBalls = overs * 6;
    // The help counts as wanted until buttonsClicked has stored false. showHelp pauses the
    // director, yet the rest of init still builds the scene beneath it.
    if (preferences().getBool(PreferenceKeys::kFirstHelp, true)) showHelp();
    isBatting = match->getFirstbat();

    // The trail and the pictures come before addScenery, which hangs the trail on the ball and
    // gives the centre picture its first texture.
    ballTrail = engine::MotionStreak::create(1.0f, 1.0f, 15.0f, engine::Color::white(), "streak.png");
    ballTrail->setBlendMode(engine::BlendMode::Additive);
    createPictures();
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic(kCrowd, true);

    addScenery();
    addLabels();
    // Under the centre picture (50), so an outcome's picture plays over the live text.
    board.build(this, 20, 55);
    showBoard();
    // Over the dial and the scoreboard, under the panels (400 and up).
    timingHelp.build(this, {}, {}, 250);
    // The batsman wears the colours of the side that bats first; changeInnings swaps the skin
    // later.
    const std::shared_ptr<TeamData>& skinTeam = isBatting ? match->getTeamA() : match->getTeamB();
    addBatsman(skinTeam->getTeamName(), 0.3f, {visibleSize.width * 0.16f, visibleSize.height * 0.31f}, 100);
    // The frames are cut to the sizes of the bowler and the centre picture, so both sprites must
    // have been added already.
    buildAnimations();

    // The sweep follows the current delivery of the plan that addScenery made. It is started even
    // when the player bats; changeInnings stops it before the bowling begins.
    sweepNeedle();
    if (isBatting) {
        dialPanel->setVisible(false);
        needle->setVisible(false);
        dialBar->setVisible(false);
    }
    listenForStrokes();
    if (isBatting) {
        // The release step comes by timer, and touches count for nothing until a ball is readied.
        // When bowling no timer is needed, as the needle already sweeps and waits for a touch.
        scheduleNextBall(3.0f);
        armed = false;
    } else {
        armed = true;
    }

    initPauseButton();
    // The over panel copies the text of the score label as it is built, so addLabels must have run
    // before.
    initOverButtion();
    initInningsEndButtion();
    return true;
}

void GamePlay::showHelp() {
    helpPicture = engine::Sprite::create("helpscreen.jpg");
    if (!helpPicture) helpPicture = engine::Sprite::create();
    helpPicture->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    ScreenParts::addKeysHelp(helpPicture.get());
    addChild(helpPicture, 1000);
    // With the director stopped, the 3 seconds to the first release do not run while the player
    // reads.
    engine::Director::instance().pause();

    // The menu hangs on the layer and not on the picture, so buttonsClicked has to hide the two
    // separately.
    helpMenu = engine::Menu::create();
    if (auto item = engine::MenuItemImage::createWithSpriteFrameNames(
            "continue.png", "continue_touch.png", [this](engine::Ref* sender) { buttonsClicked(sender); })) {
        item->setPosition(640, 35);
        helpMenu->addChild(item);
    }
    helpMenu->setPosition(0, 0);
    addChild(helpMenu, 1001);
}

void GamePlay::createPictures() {
    // Entry p belongs to the Picture of value p, so this list and the enumeration must keep the
    // same order. An entry left out at the end would be a null file name.
    static const char* const kFiles[kPictureCount] = {
        "Animation/one/one.png",         "Animation/two/two.png",        "Animation/three/three.png",
        "Animation/four/four.png",       "Animation/six/six.png",        "Animation/out/out.png",
        "Animation/dotball/dotball.png", "Animation/velquin/dornaq.png",
    };
    for (int p = 0; p < kPictureCount; ++p) pictures[p] = engine::TextureCache::instance().addImage(kFiles[p]);
}

void GamePlay::addScenery() {
    const float w = visibleSize.width, h = visibleSize.height;
    if (auto board = engine::Sprite::create("morning/score_board.png")) {
        board->setPosition(632, 402);
        addChild(board, 10);
    }
    // The dial panel is used later without a null check, when the innings change shows or hides
    // it, so an empty sprite takes its place if the picture fails to load. The bowler and the
    // ground are guarded the same way.
    dialPanel = engine::Sprite::create("morning/score_board_panel.png");
    if (!dialPanel) dialPanel = engine::Sprite::create();
    dialPanel->setPosition(595, 615);
    addChild(dialPanel, 199);
    addDialBar({596, 640}, 200);

    planner = Over::createOver();
    const std::shared_ptr<TeamData>& opponent = match->getTeamB();
    // The plan's level is the opponent's strength at the job it does first: its bowling when the
    // player bats, its batting when the player bowls.
    planLevel = match->getFirstbat() ? opponent->getBallingStrngth() : opponent->getBatingStrength();
    plan = planner->getOvers(planLevel, totalBalls);

    addNeedle(200);
    // This sprite stays on screen for the whole match; outcomes only swap its texture, and the
    // idle picture is what it goes back to.
    centrePicture = engine::Sprite::createWithTexture(pictures[kIdlePicture]);
    centrePicture->setPosition(640, 425);
    addChild(centrePicture, 50);
    addWicket(12);
    star = engine::Sprite::create();
    star->setPosition(620, 440);
    addChild(star, 49);
    bowler = engine::Sprite::create("morning/animation_01.png");
    if (!bowler) bowler = engine::Sprite::create();
    bowler->setPosition(640, 335);
    addChild(bowler, 2);
    addBall(29);
    // As a child of the ball the trail goes wherever the ball goes and needs no moving of its own.
    ball->addChild(ballTrail, 1000);
    addMarkers(50);

    // A time of 12.0 or more takes the night ground, anything below it the morning one. The ground
    // is added late, but its order of 0 puts it behind the bowler (2), the ball (29) and the rest.
    ground = engine::Sprite::create(match->getTime() >= 12.0f ? "night/bg.jpg" : "morning/bg.jpg");
    if (!ground) ground = engine::Sprite::create();
    ground->setPosition(w * 0.5f + visibleOrigin.x, h * 0.5f + visibleOrigin.y);
    addChild(ground, 0);
    if (auto shade = engine::Sprite::create("morning/black_bg.png")) {
        shade->setPosition(w - shade->contentSize().width * 0.5f, h * 0.5f);
        addChild(shade, 30);
    }
}

RefPtr<engine::Label> GamePlay::label(const std::string& text, float size) {
    return engine::Label::createWithTTF(text, kFont, size);
}

void GamePlay::addLabels() {
    addScoreLabels();
    chaseLabel = label("Target:0", 46);
    chaseLabel->setAnchorPoint(kScoreAnchor);
    chaseLabel->setPosition(visibleSize.width * 0.65f, 13);
    // There is nothing to chase in the first innings, so the label stays hidden until
    // changeInnings. nextEvent already writes to it before then, unseen.
    chaseLabel->setVisible(false);
    addChild(chaseLabel, 200);
}

void GamePlay::buildAnimations() {
    // Each frame is a whole picture file taken at the size of the sprite that plays it.
    const engine::Size bowlerSize = bowler->contentSize();
    bowlerAnimation = engine::Animation::create(0.18f, 1);
    // The bowler's action goes forward and back through three pictures and ends on the one it
    // began with. The file name puts a fixed 0 before the number (1 gives animation_01), so it
    // only suits single digits.
    for (int i : {1, 2, 3, 2, 3, 2, 1}) {
        char file[48];
        std::snprintf(file, sizeof file, "morning/animation_0%i.png", i);
        bowlerAnimation->addSpriteFrameWithFile(file, {0, 0, bowlerSize.width, bowlerSize.height});
    }
    bowlerAnimation->setRestoreOriginalFrame(true);

    buildWicketAnimation();

    // The star sprite has no picture and so no size to go by; its frames take the size of the
    // centre picture, which is still the idle one here.
    const engine::Size starSize = centrePicture->contentSize();
    starAnimation = engine::Animation::create(0.18f, 1);
    for (int i = 1; i <= 6; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, "Animation/star_animation/star%02d.png", i);
        starAnimation->addSpriteFrameWithFile(file, {0, 0, starSize.width, starSize.height});
    }
    starAnimation->setRestoreOriginalFrame(true);
}

void GamePlay::initPauseButton() {
    addPauseButton(300);
    pausePanel = engine::Sprite::create("pause.jpg");
    if (!pausePanel) pausePanel = engine::Sprite::create();
    pausePanel->setPosition(640, 360);
    // Built once and kept hidden: pauseButtonMethod only shows it, unlike in the nets, where each
    // pause makes a new panel.
    pausePanel->setVisible(false);
    addChild(pausePanel, 600);
    fillPausePanel(pausePanel.get());
}

void GamePlay::initOverButtion() {
    overPanel = engine::Sprite::create("break.jpg");
    if (!overPanel) overPanel = engine::Sprite::create();
    overPanel->setPosition(640, 360);
    overPanel->setVisible(false);
    addChild(overPanel, 500);

    RefPtr<engine::Sprite> board = spriteFromFrame("pausepanal.png");
    board->setPosition(640, 321);
    overPanel->addChild(board);
    const auto addFlag = [this](const std::shared_ptr<TeamData>& team, Vec2 at) {
        RefPtr<engine::Sprite> flag = spriteFromFrame(team->getFlag() + " (2).png");
        flag->setScale(2.0f);
        flag->setPosition(at);
        overPanel->addChild(flag);
    };
    addFlag(match->getTeamA(), {380, 502});
    RefPtr<engine::Label> versus = label("VS", 42);
    versus->setScale(2.0f);
    versus->setPosition(640, 470);
    overPanel->addChild(versus);
    addFlag(match->getTeamB(), {887, 502});
    overTitle = label("END OF OVER", 42);
    overTitle->setScale(2.0f);
    overTitle->setPosition(640, 320);
    overPanel->addChild(overTitle);

    RefPtr<engine::Menu> menu = engine::Menu::create();
    // The buttons share pauseMethods with the pause panel and are told apart by tag alone, so
    // kContinue must differ from every PauseTag value.
    const auto handler = [this](engine::Ref* sender) { pauseMethods(sender); };
    if (auto restart = engine::MenuItemImage::createWithSpriteFrameNames("restart.png", "restart_touch.png", handler)) {
        restart->setTag(kRestart);
        restart->setPosition(330, 125);
        menu->addChild(restart);
    }
    if (auto next = engine::MenuItemImage::createWithSpriteFrameNames("continue.png", "continue_touch.png", handler)) {
        next->setTag(kContinue);
        next->setPosition(950, 125);
        menu->addChild(next);
    }
    menu->setPosition(0, 0);
    overPanel->addChild(menu);

    // This line and the next only hold a place: onOverOrWicket writes the current score, overs and
    // title each time before the panel is shown.
    overScoreLine = label("SCORE : " + scoreLabel->getString(), 55);
    overScoreLine->setPosition(640, 245);
    overPanel->addChild(overScoreLine);
    overLine = label("OVER : " + oversText(), 55);
    overLine->setPosition(640, 187);
    overPanel->addChild(overLine);
}

void GamePlay::initInningsEndButtion() {
    inningsPanel = engine::Sprite::create("innings_ends.jpg");
    if (!inningsPanel) inningsPanel = engine::Sprite::create();
    inningsPanel->setPosition(640, 360);
    inningsPanel->setVisible(false);
    addChild(inningsPanel, 400);

    RefPtr<engine::Sprite> board = spriteFromFrame("pausepanal.png");
    board->setPosition(640, 321);
    inningsPanel->addChild(board);
    RefPtr<engine::Label> versus = label("VS", 42);
    versus->setScale(1.5f);
    versus->setPosition(640, 360);
    inningsPanel->addChild(versus);

    // The side that bats first stands on the left.
    const bool aFirst = match->getFirstbat();
    const std::shared_ptr<TeamData>& left = aFirst ? match->getTeamA() : match->getTeamB();
    const std::shared_ptr<TeamData>& right = aFirst ? match->getTeamB() : match->getTeamA();
    const auto addSide = [this](const std::shared_ptr<TeamData>& team, Vec2 flagAt, Vec2 kitAt, bool mirrored) {
        RefPtr<engine::Sprite> flag = spriteFromFrame(team->getFlag() + ".png");
        flag->setPosition(flagAt);
        inningsPanel->addChild(flag);
        RefPtr<engine::Sprite> kit = spriteFromFrame(team->getFlag() + "_team.png");
        kit->setPosition(kitAt);
        // A half turn about the upright axis mirrors the right-hand kit picture from left to
        // right.
        if (mirrored) kit->setRotationSkewY(-180.0f);
        inningsPanel->addChild(kit);
    };
    addSide(left, {457, 475}, {244, 428}, false);
    addSide(right, {825, 475}, {1033, 428}, true);

    // The label is stored through the reference into its member, so that inningEnd can fill in the
    // text once the first innings is over.
    const auto addLine = [this](RefPtr<engine::Label>& line, const std::string& text, Vec2 at) {
        line = label(text, 42);
        line->setPosition(at);
        inningsPanel->addChild(line);
    };
    addLine(scoredLabel, "", {272, 268});
    addLine(wicketsLabel, "", {272, 200});
    addLine(needsLabel, "", {1008, 268});
    addLine(oversInfoLabel, "OVERS : " + std::to_string(match->getOver()), {1008, 200});

    RefPtr<engine::Menu> menu = engine::Menu::create();
    if (auto go = engine::MenuItemImage::createWithSpriteFrameNames(
            "bringiton.png", "bringiton_touch.png", [this](engine::Ref* sender) { inningButtonClicked(sender); })) {
        go->setScale(1.5f);
        go->setPosition(640, 153);
        menu->addChild(go);
    }
    menu->setPosition(0, 0);
    inningsPanel->addChild(menu);
}

// --- play-out and score ----------------------------------------------------------------------

DeliveryLayer::PlayOutTiming GamePlay::playOutTiming(BallResult result) const {
    // A bowled batsman hit nothing, so there is no flight, and a wicket waits 2 seconds where
    // other results wait 0.5. Bigger hits fly for less time. For a six the score step comes 0.4
    // seconds after the hit, nextEvent 0.5 later, and within an over the next ball 2.0 after that:
    // 2.9 seconds in all.
    switch (result) {
        case BallResult::BowledEarly:
        case BallResult::BowledLate:
        case BallResult::BowledMissed: return {0.0f, 2.0f};
        case BallResult::Caught: return {0.6f, 2.0f};
        case BallResult::Six: return {0.4f, 0.5f};
        case BallResult::Four: return {0.45f, 0.5f};
        case BallResult::Three: return {0.5f, 0.5f};
        default: return {0.6f, 0.5f};
    }
}

bool GamePlay::vibratesWhenBowled() const { return preferences().getBool(PreferenceKeys::kVibrate, true); }

void GamePlay::pulse(Marker marker) {
    // Grows the marker to double size and back in 0.4 seconds, ending at scale 1 so that the next
    // pulse starts from the same size.
    markers[marker]->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.2f, 2.0f), engine::ScaleTo::create(0.2f, 1.0f)));
}

void GamePlay::showPicture(Picture picture) { centrePicture->runAction(createAnimationSeq(pictures[picture])); }

void GamePlay::scoreStep(BallResult result) {
    struct Effects {
        int marker;  // -1: none
        const char* whenBatting;
        const char* whenBowling;
        bool stars;
        Picture picture;
    };
    // One row for each result keeps sound, marker, stars and picture together. A null sound means
    // silence for that side, and a marker of -1 means none pulses. The switch has no default, so a
    // compiler can point out a result that was added without a row.
    const auto effectsOf = [](BallResult r) -> Effects {
        switch (r) {
            case BallResult::BowledEarly: return {-1, kOhh, kApplause, false, kOutPicture};
            // A late or missed stroke groans only at a batting side still on 0 or just
            // after a wicket.
            case BallResult::BowledLate:
            case BallResult::BowledMissed: return {-1, nullptr, kApplause, false, kOutPicture};
            case BallResult::Caught: return {-1, kOhh, kApplause, false, kOutPicture};
            case BallResult::DotBall: return {-1, "sounds/dotball.mp3", kApplause, false, kDotPicture};
            case BallResult::PushedSingle:
            case BallResult::One: return {kOneMarker, kRunSound, kRunSound, false, kOnePicture};
            case BallResult::Two: return {kTwoMarker, kRunSound, kRunSound, false, kTwoPicture};
            case BallResult::Three: return {kThreeMarker, kRunSound, kRunSound, false, kThreePicture};
            case BallResult::Four: return {kFourMarker, kApplause, kOhh, true, kFourPicture};
            case BallResult::Six: return {kSixMarker, kApplause, kOhh, true, kSixPicture};
        }
        return {-1, nullptr, nullptr, false, kIdlePicture};
    };
    Effects effects = effectsOf(result);
    // runs and lastOutcome do not include this ball yet. Batting at 12 after a single, a late
    // stroke that is bowled stays silent; at 0, or straight after a wicket, it gets the groan.
    // When bowling the applause plays either way.
    if ((result == BallResult::BowledLate || result == BallResult::BowledMissed) && (runs == 0 || lastOutcome < 0))
        effects.whenBatting = kOhh;

    if (effects.marker >= 0) pulse(Marker(effects.marker));
    if (const char* sound = isBatting ? effects.whenBatting : effects.whenBowling) audio().playEffect(sound);
    // The star sprite shows nothing of its own, so it is empty again once the stars have played.
    if (effects.stars) star->runAction(engine::Animate::create(starAnimation));
    showPicture(effects.picture);
    board.showWicket(result);
    // Counting comes last because the test above needs the score as it stood before this ball.
    trackeScore(outcomeCode(result));
}

RefPtr<engine::FiniteTimeAction> GamePlay::createAnimationSeq(RefPtr<engine::Texture> picture) {
    // The picture starts at 0.3 of its size, grows to full size within a second and gives way to
    // the idle picture. That is longer than the 0.5 second wait after a run, so it is still
    // growing when nextEvent comes, but it is done before the next ball 2 seconds later. The
    // callback holds its own reference to the texture.
    return engine::Sequence::create(engine::CallFunc::create([this, picture] {
                                        centrePicture->setTexture(picture);
                                        centrePicture->setScale(0.3f);
                                    }),
                                    engine::ScaleTo::create(1.0f, 1.0f), engine::CallFunc::create([this] {
                                        centrePicture->setScale(1.0f);
                                        centrePicture->setTexture(pictures[kIdlePicture]);
                                    }));
}

void GamePlay::trackeScore(int code) {
    DeliveryLayer::trackeScore(code);
    // These tallies are the player's own and go to ResultService at the end: fours and sixes from
    // the innings the player bats, wickets from the one the player bowls. Either of the codes -1
    // and -2 is a wicket. Each tally fills in one innings only, so changeInnings leaves them
    // alone.
    if (isBatting) {
        if (code == 4) fours += 1;
        if (code == 6) sixes += 1;
    } else if (code == -1 || code == -2) {
        bowlerWickets += 1;
    }
}

// --- after every ball ------------------------------------------------------------------------

void GamePlay::nextEvent() {
    // The label is refreshed first because the over panel copies its score text from there.
    showScore();
    showBoard();
    chaseLabel->setString("To Win: " + std::to_string(target - runs));
    bowler->runAction(engine::Animate::create(bowlerAnimation));
    batsman.settle();
    needle->setVisible(false);

    // The order of these tests decides which event wins when several fall on one ball. In a 2-over
    // match a wicket on ball 6 shows the end of the over, not the wicket, and ball 12 ends the
    // innings, not the over. The tenth wicket ends an innings early, and a chase also ends as soon
    // as the target is reached.
    if (secondInnings && (balls == totalBalls || runs >= target || wickets > 9)) {
        gameOver();
    } else if (balls == totalBalls || wickets > 9) {
        NativeUtils::showInterstitialAD();
        changeInnings();
    } else if (balls % 6 == 0) {
        NativeUtils::showInterstitialAD();
        overComplete();
    } else if (lastOutcome == -1 || lastOutcome == -2) {
        // A remainder of 2 out of 0, 1 and 2 means about one wicket in three brings an ad, while
        // the end of an over or of the first innings brings one each time.
        if (engine::random32() % 3u == 2u) NativeUtils::showInterstitialAD();
        wicketFall();
    } else {
        armed = false;
        // Only this branch books a ball by itself. After an over, a wicket or the first innings
        // the panel's button does it, so a panel without a working button would stop the match.
        scheduleNextBall(2.0f);
    }
    // The ball just played leaves the plan here, well before the booked timer runs, so the next
    // delivery is then the last entry.
    if (!plan.empty()) plan.pop_back();
}

std::string GamePlay::battingSideName() const {
    return (isBatting ? match->getTeamA() : match->getTeamB())->getTeamName();
}

void GamePlay::newBall() {
    board.clearWicket();
    timingHelp.hide();
}

// Batting, the strip stands where the nets have it; bowling, the dial is there, so the line
// goes above it and the strip just below.
void GamePlay::strokePlayed(const Bowling& delivery, float stroke) {
    if (!TimingHelp::isOn()) return;
    const float w = visibleSize.width, h = visibleSize.height;
    // init gave the feedback no real place, and the two innings need different ones, so it is
    // placed anew before each showing.
    timingHelp.place({w * 0.5f, h * 0.9f}, {w * 0.5f, h * 0.84f});
    timingHelp.showStroke(delivery, stroke);
}

void GamePlay::needleStopped(const DialBand* band) {
    const Bowling* delivery = currentDelivery();
    // Unlike the nets, a needle off every band still gets its message here; only the flash needs a
    // band. shotTime is read from the layer and must already hold what the needle gave.
    if (!delivery || !TimingHelp::isOn()) return;
    const float w = visibleSize.width;
    timingHelp.place({w * 0.5f, kDialLineY}, {w * 0.5f, kDialStripY});
    timingHelp.showBowled(*delivery, band, shotTime);
    if (band)
        timingHelp.flashBand(*band, dialLeft, dialBar->position().y, dialBar->contentSize().height * dialBar->scaleY());
}

// The side's name follows isBatting, so after a change of innings this may only run once that has
// flipped and the counts are back at zero.
void GamePlay::showBoard() { board.show({battingSideName(), runs, wickets, balls, totalBalls, secondInnings, target}); }

void GamePlay::overComplete() { onOverOrWicket("End Of Over"); }

void GamePlay::wicketFall() { onOverOrWicket(battingSideName() + " Lost A Wicket"); }

void GamePlay::onOverOrWicket(const std::string& title) {
    overTitle->setString(title);
    overLine->setString("OVER : " + oversText());
    overScoreLine->setString("SCORE : " + scoreLabel->getString());
    overPanel->setVisible(true);
}

void GamePlay::changeInnings() {
    if (isBatting) {
        myScore = runs;
        myWickets = wickets;
        myBalls = balls;
        // The chasing side has to pass the score, not level it: 45 runs set a target of 46.
        target = runs + 1;
        armed = false;
        // Ends the sweep that has been running unseen since init, so that startDial begins the
        // bowling with a needle at rest.
        needle->stopAllActions();
        needle->setVisible(true);
        dialBar->setVisible(true);
        dialPanel->setVisible(true);
        // inningEnd reads isBatting to tell whose score to show, so it must run after the totals
        // and the target are stored and before the flag flips. The same holds in the other branch.
        inningEnd();
        isBatting = false;
    } else {
        oppScore = runs;
        oppWickets = wickets;
        oppBalls = balls;
        target = runs + 1;
        armed = false;
        needle->setVisible(false);
        dialBar->setVisible(false);
        dialPanel->setVisible(false);
        inningEnd();
        isBatting = true;
    }
    chaseLabel->setVisible(true);
    chaseLabel->setString("To Win: " + std::to_string(target));
    // isBatting has flipped by now, so this is the side that comes in to bat.
    batsman.setSkin(battingSideName());

    // The finished innings is already stored above, so the counts can start again for the chase.
    // With secondInnings set, the next end of an innings leads to gameOver.
    runs = wickets = balls = lastOutcome = 0;
    secondInnings = true;
    scoreLabel->setString("0/0");
    oversLabel->setString("0.0 Overs");
    showBoard();
}

void GamePlay::inningEnd() {
    const int scored = isBatting ? myScore : oppScore;
    const int fallen = isBatting ? myWickets : oppWickets;
    scoredLabel->setString("SCORED : " + std::to_string(scored));
    wicketsLabel->setString("WICKETS : " + std::to_string(fallen));
    needsLabel->setString("NEEDS : " + std::to_string(target));
    inningsPanel->setVisible(true);
}

void GamePlay::inningButtonClicked(engine::Ref*) {
    audio().playEffect(kClick);
    inningsPanel->setVisible(false);
    // The sides have already changed, so this books the dial if the player batted first and the
    // release step if the player bowled first.
    scheduleNextBall(2.0f);
}

void GamePlay::gameOver() {
    // Only the second innings is stored here; the other side's totals were kept by changeInnings.
    // Both have to be filled in before record gets them.
    if (isBatting) {
        myScore = runs;
        myWickets = wickets;
        myBalls = balls;
    } else {
        oppScore = runs;
        oppWickets = wickets;
        oppBalls = balls;
    }
    const ResultService::Next next = ResultService::record(
        *match, {{myScore, myWickets, myBalls}, {oppScore, oppWickets, oppBalls}, fours, sixes, bowlerWickets});
    if (next.menuMusic) audio().playBackgroundMusic(kMenuMusic, true);
    RefPtr<engine::Scene> scene;
    switch (next.screen) {
        // The match's end has changed the World Cup career: the result screen goes on with it.
        case ResultService::Screen::Result:
            scene = GameOver::scene(match, match->getIsWcup() ? WorldCupCareer::read() : WorldCupCareer());
            break;
        case ResultService::Screen::Trophy: scene = WinningScene::scene(match); break;
        case ResultService::Screen::Menu: scene = GameMenu::scene(); break;
    }
    engine::Director::instance().replaceScene(scene);
}

// --- panels ----------------------------------------------------------------------------------

void GamePlay::pauseButtonMethod() {
    audio().playBackgroundMusic(kMenuMusic, true);
    pauseButton->setVisible(false);
    pausePanel->setVisible(true);
}

void GamePlay::pauseMethods(engine::Ref* sender) {
    audio().playEffect(kClick);
    engine::Director& director = engine::Director::instance();
    switch (senderTag(sender)) {
        case kResume: resumeFromPause(); break;
        case kRestart:
            // The director may stand paused under the panel, and the new scene would not move if
            // it stayed so. The fresh scene plays the same match record from its first ball.
            director.resume();
            director.replaceScene(GamePlay::scene(match));
            break;
        case kSettings: openSettings(); break;
        case kMainMenu:
            director.resume();
            audio().playBackgroundMusic(kMenuMusic, true);
            director.replaceScene(GameMenu::scene());
            break;
        case kContinue:
            // Continue belongs to the over panel, where nextEvent booked no ball, so it has to be
            // booked here.
            director.resume();
            overPanel->setVisible(false);
            scheduleNextBall(2.0f);
            break;
        default: break;
    }
}

bool GamePlay::backOnOverlay() {
    // The picture is null when the help was not shown, and merely hidden once it has been closed;
    // in both cases the back key is left for other uses.
    if (!helpPicture || !helpPicture->isVisible()) return false;
    buttonsClicked(this);
    return true;
}

void GamePlay::buttonsClicked(engine::Ref*) {
    audio().playEffect(kClick);
    // Stored at once, so later matches start without the help even if this one is not finished.
    preferences().setBool(PreferenceKeys::kFirstHelp, false);
    helpPicture->setVisible(false);
    helpMenu->setVisible(false);
    // Undoes the pause from showHelp; the wait for the first ball starts to run from here.
    engine::Director::instance().resume();
}
