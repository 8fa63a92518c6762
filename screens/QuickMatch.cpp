/*
 * Shows two team panels, lets the player step either side through the World Cup teams and hands
 * the chosen pair on as a new match record. Arrows and touches both end in step(), which moves one
 * side's index with stepIndex() and redraws that side through showTeam(). init() has to fill the
 * strength and picture lists before the first showTeam(). Play starts a timed chain from
 * playClicked() to playclk() to goo(), and playPressed holds the indexes still until goo() reads
 * them.
 */
#include "screens/QuickMatch.h"

#include "career/CareerShape.h"
#include "career/WorldCupCareer.h"
#include "competition/Match.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "screens/GameMenu.h"
#include "screens/QuickMatchDetails.h"
#include "screens/ScreenParts.h"

namespace {

using engine::RefPtr;
using engine::Vec2;
using ScreenParts::frameSprite;
using ScreenParts::playClick;

// The four screen quarters a touch can step a side from, in arrow-tag order.
const engine::Rect kQuarters[] = {{0, 131, 320, 443}, {320, 131, 320, 443}, {640, 131, 320, 443}, {960, 131, 320, 443}};

// The panels' dark blue lettering.
constexpr engine::Color kInk{18, 49, 90};
constexpr float kFlagScale = 0.9f;

// Where a step from `index` lands: one place in `direction` (+1 or -1), wrapping round the
// fourteen teams, and one more when that is the team the other side holds.
int stepIndex(int index, int direction, int otherIndex) {
    // In C++ the remainder of a negative number is not positive: -1 % 14 is -1. Adding 14 and
    // taking the remainder again gives 13, the last team, while 14 wraps to 0.
    auto wrap = [](int i) {
        return ((i % CareerShape::kWorldCupTeams) + CareerShape::kWorldCupTeams) % CareerShape::kWorldCupTeams;
    };
    int next = wrap(index + direction);
    // With the other side on 1, a step forward from 0 lands on 1 and moves on to 2; with it on 13,
    // a step back from 0 ends on 12. One extra place is enough, as the other side holds a single
    // team.
    if (next == otherIndex) next = wrap(next + direction);
    return next;
}

// A null item is skipped, so the menu is built from whatever could be made. backButton and
// playButton may then stay null, which is why their actions are guarded.
void addItem(engine::Menu* menu, const RefPtr<engine::MenuItemImage>& item, Vec2 at) {
    if (!item) return;
    item->setPosition(at);
    menu->addChild(item);
}

}  // namespace

engine::RefPtr<engine::Scene> QuickMatch::scene() { return engine::sceneWithLayer<QuickMatch>(); }

QuickMatch::~QuickMatch() { engine::TextureCache::instance().removeAllTextures(); }

bool QuickMatch::init() {
    if (!Layer::init()) return false;

    // Read once, here: the names, flags and strengths on this screen all come from this copy, so
    // it has to precede sickBar() and setTeamImg().
    career = WorldCupCareer::read();

    if (RefPtr<engine::Sprite> background = engine::Sprite::create("quick_match.jpg")) {
        background->setPosition(640, 360);
        background->setScale(1.5f);
        background->runAction(engine::ScaleTo::create(0.2f, 1.0f));
        addChild(background);
    }

    panelA = frameSprite("team_01_panal_left.png");
    // The panels start centred outside the 1280 point width and slide in within 0.3 seconds. Bars,
    // pictures, flags and names are added as their children, with positions counted on the panel,
    // so they travel along both here and in playclk().
    panelA->setPosition(-400, 338);
    panelA->runAction(engine::MoveTo::create(0.3f, {322, 338}));
    addChild(panelA);
    panelB = frameSprite("team_02_panal_right.png");
    panelB->setPosition(1780, 338);
    panelB->runAction(engine::MoveTo::create(0.3f, {934, 338}));
    addChild(panelB);

    arrowsMenu = engine::Menu::create();
    const Vec2 arrowPositions[] = {{62, 350}, {600, 350}, {680, 350}, {1216, 350}};
    // arrowPositions is indexed by tag - 1, so the tags must run from 1 to 4 without gaps: side
    // A's back and forward, then side B's. touchesBegan() leans on the same order.
    for (int tag = kABack; tag <= kBForward; ++tag) {
        auto arrow = engine::MenuItemImage::createWithSpriteFrameNames(
            "arrow.png", "arrow.png", [this](engine::Ref* sender) { leftRightButtonClicked(sender); });
        // A missing arrow costs only its picture and button; touching its quarter of the screen
        // still steps that side.
        if (!arrow) continue;
        arrow->setTag(tag);
        // The back arrows point the other way.
        if (tag == kABack || tag == kBBack) arrow->setRotationSkewY(-180.0f);
        addItem(arrowsMenu.get(), arrow, arrowPositions[tag - 1]);
    }
    addChild(arrowsMenu, 3);

    buttonsMenu = engine::Menu::create();
    backButton = engine::MenuItemImage::createWithSpriteFrameNames(
        "back_btn.png", "back_touch.png", [this](engine::Ref* sender) { keyBackClicked(sender); });
    // Both buttons start at y -200 and rise to 67 in 0.2 seconds.
    addItem(buttonsMenu.get(), backButton, {286, -200});
    if (backButton) backButton->runAction(engine::MoveTo::create(0.2f, {286, 67}));
    playButton = engine::MenuItemImage::createWithSpriteFrameNames(
        "begin.png", "begin_touch.png", [this](engine::Ref* sender) { playClicked(sender); });
    addItem(buttonsMenu.get(), playButton, {965, -200});
    if (playButton) playButton->runAction(engine::MoveTo::create(0.2f, {965, 67}));
    addChild(buttonsMenu);

    // Needs the panels, on which it hangs the bars. Together with setTeamImg() it fills the lists
    // that showTeam() reads at the end of init().
    sickBar();
    setTeamImg();

    // The sides start on different teams, and stepIndex() skips the other side's, so the two never
    // hold the same one.
    teamAIndex = 0;
    teamBIndex = 1;
    // Made without a frame; showTeam() gives each picture and flag its frame, now and after every
    // step.
    teamAPicture = engine::Sprite::create();
    teamAPicture->setPosition(103, 288);
    teamAPicture->setRotationSkewY(-180.0f);
    panelA->addChild(teamAPicture);
    teamAFlag = engine::Sprite::create();
    teamAFlag->setPosition(297, 324);
    teamAFlag->setScale(kFlagScale);
    panelA->addChild(teamAFlag);
    teamBPicture = engine::Sprite::create();
    teamBPicture->setPosition(268, 288);
    panelB->addChild(teamBPicture);
    teamBFlag = engine::Sprite::create();
    // Under "RIVAL", starting where the word starts, as side A's ends where "YOUR TEAM" ends:
    // clear of the card's border (at 65 it covered it).
    teamBFlag->setPosition(102, 324);
    teamBFlag->setScale(kFlagScale);
    panelB->addChild(teamBFlag);
    // Flags alone do not tell every team apart: the name stands along the panel's foot.
    auto nameLabel = [](engine::Sprite* panel) {
        RefPtr<engine::Label> label = engine::Label::createWithTTF("", "fonts/Teko-Regular.ttf", 34);
        label->setTextColor(kInk);
        label->setPosition(200, 46);
        panel->addChild(label);
        return label;
    };
    nameLabelA = nameLabel(panelA.get());
    nameLabelB = nameLabel(panelB.get());
    // The first showing is silent: the click belongs to the player's steps.
    showTeam(true, teamAIndex);
    showTeam(false, teamBIndex);

    auto touches = engine::TouchListenerAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& t) { touchesBegan(t); };
    addEventListener(touches);
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { keyReleased(key); };
    addEventListener(keys);
    return true;
}

void QuickMatch::sickBar() {
    auto bar = [](engine::Sprite* panel, Vec2 at) {
        RefPtr<engine::Sprite> sprite = frameSprite("sickbar.png");
        // Anchored at its left end, a bar keeps that end in place when showTeam() scales it in x,
        // and only the right end moves.
        sprite->setAnchorPoint({0.0f, 0.5f});
        sprite->setPosition(at);
        panel->addChild(sprite);
        return sprite;
    };
    battingBarA = bar(panelA.get(), {148, 140});
    bowlingBarA = bar(panelA.get(), {148, 96});
    battingBarB = bar(panelB.get(), {189, 134});
    bowlingBarB = bar(panelB.get(), {190, 90});

    battingScale.clear();
    bowlingScale.clear();
    // showTeam() looks these lists up by team index, so names() has to run in the same order as
    // name(index). A strength is used directly as the x scale: 0.5 draws half the bar's length.
    for (const std::string& name : career.nations().names()) {
        const TeamStrength strength = career.strength(name);
        battingScale.push_back(strength.batting);
        bowlingScale.push_back(strength.bowling);
    }
}

void QuickMatch::setTeamImg() {
    auto& cache = engine::SpriteFrameCache::instance();
    teamPictures.clear();
    flagPictures.clear();
    // Both lists get an entry for every team, which is the bound showTeam() checks before it
    // indexes them.
    for (int i = 0; i < CareerShape::kWorldCupTeams; ++i) {
        const std::string stem = career.nations().flag(i);
        teamPictures.emplace_back(cache.getSpriteFrameByName(stem + "_team.png"));
        flagPictures.emplace_back(cache.getSpriteFrameByName(stem + ".png"));
    }
}

// Draws one side and remembers its name, but leaves teamAIndex and teamBIndex to the caller. It
// makes no sound, so a step goes through teamAFunction() or teamBFunction(), which click first.
void QuickMatch::showTeam(bool sideA, int index) {
    (sideA ? teamAName : teamBName) = career.nations().name(index);
    (sideA ? nameLabelA : nameLabelB)->setString(sideA ? teamAName : teamBName);
    engine::Sprite* picture = (sideA ? teamAPicture : teamBPicture).get();
    engine::Sprite* flag = (sideA ? teamAFlag : teamBFlag).get();
    if (index >= 0 && index < CareerShape::kWorldCupTeams) {
        picture->setSpriteFrame(teamPictures[std::size_t(index)].get());
        flag->setSpriteFrame(flagPictures[std::size_t(index)].get());
    }
    // A team the "team" document does not know shows empty bars.
    const bool known = index >= 0 && index < int(battingScale.size());
    (sideA ? battingBarA : battingBarB)->setScaleX(known ? battingScale[std::size_t(index)] : 0.0f);
    (sideA ? bowlingBarA : bowlingBarB)->setScaleX(known ? bowlingScale[std::size_t(index)] : 0.0f);
}

void QuickMatch::teamAFunction(int index) {
    playClick(ScreenParts::kPageClick);
    showTeam(true, index);
}

void QuickMatch::teamBFunction(int index) {
    playClick(ScreenParts::kPageClick);
    showTeam(false, index);
}

void QuickMatch::step(int arrowTag) {
    // goo() reads the indexes about 1.2 seconds after the press (0.2 + 1.0), and a step in between
    // would change the teams while the panels are leaving.
    if (playPressed) return;
    switch (arrowTag) {
        case kABack:
            // The new index is stored before it is shown, and side B's is passed along so that its
            // team is skipped. The other three cases work the same way.
            teamAIndex = stepIndex(teamAIndex, -1, teamBIndex);
            teamAFunction(teamAIndex);
            break;
        case kAForward:
            teamAIndex = stepIndex(teamAIndex, +1, teamBIndex);
            teamAFunction(teamAIndex);
            break;
        case kBBack:
            teamBIndex = stepIndex(teamBIndex, -1, teamAIndex);
            teamBFunction(teamBIndex);
            break;
        case kBForward:
            teamBIndex = stepIndex(teamBIndex, +1, teamAIndex);
            teamBFunction(teamBIndex);
            break;
        default: break;
    }
}

void QuickMatch::leftRightButtonClicked(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) step(node->tag());
}

void QuickMatch::touchesBegan(const std::vector<engine::Touch*>& touches) {
    // Each touch is handled by itself, so two fingers put down together can step both sides, or
    // one side twice.
    for (engine::Touch* touch : touches) {
        for (int q = 0; q < 4; ++q) {
            if (kQuarters[q].contains(touch->location())) {
                // The quarter's number is the offset from the first tag: a touch at x 700 falls in
                // q = 2, side B's back arrow. The break keeps a touch on the line between two
                // quarters from stepping twice.
                step(kABack + q);
                break;
            }
        }
    }
}

void QuickMatch::playClicked(engine::Ref*) {
    // A second press while the screen animates away would build a second match.
    if (playPressed) return;
    // Nothing here sets it back: after this press the screen is on its way out, and step() stays
    // shut.
    playPressed = true;
    playClick();
    RefPtr<engine::Sprite> versus = frameSprite("VS.png");
    versus->setPosition(640, 1300);
    versus->runAction(engine::MoveTo::create(0.2f, {640, 360}));
    addChild(versus);
    // The wait matches the 0.2 seconds "VS" takes to reach the centre, so the panels close in on
    // it once it has arrived.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0.2f), engine::CallFunc::create([this] { playclk(); })));
}

void QuickMatch::playclk() {
    // Each panel first moves inwards for 0.2 seconds, A from 322 to 485 and B from 934 to 785,
    // then out past its own edge in 0.5.
    panelA->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.2f, {485, 338}), engine::MoveTo::create(0.5f, {-400, 338})));
    panelB->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.2f, {785, 338}), engine::MoveTo::create(0.5f, {1600, 338})));
    if (backButton) backButton->runAction(engine::MoveTo::create(0.3f, {286, -300}));
    if (playButton) playButton->runAction(engine::MoveTo::create(0.3f, {965, -300}));
    arrowsMenu->setVisible(false);
    // The panels need 0.2 + 0.5 = 0.7 seconds, so a wait of 1.0 lets them finish before the scene
    // is replaced. Shortening it below 0.7 would cut their exit off.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { goo(); })));
}

// The record is made only now, from the final indexes, so stepping through teams or going back
// creates none.
void QuickMatch::goo() {
    std::shared_ptr<Match> match = Match::createMatch();
    match->setTeamA(career.nations().name(teamAIndex));
    match->setTeamB(career.nations().name(teamBIndex));
    engine::Director::instance().replaceScene(QuickMatchDetails::scene(match));
}

void QuickMatch::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}

// Answers on release, and only to the back key, which does the same as the back button.
void QuickMatch::keyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) keyBackClicked(this);
}
