/*
 * Builds the result screen from a match record and answers its buttons. init() settles the result
 * first, and the confetti, banner and winner's line follow from it; the team records supply the
 * names of the pictures. After that everything starts in buttonsClicked(), which reads the pressed
 * item's tag and either replaces the scene or calls capture(). A capture answers later, through
 * afterCaptured(), which shares the path that capture() stored.
 */
#include "screens/GameOver.h"

#include "batting/GamePlay.h"
#include "bridge/NativeUtils.h"
#include "competition/PointTable.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Files.h"
#include "engine/scene/TextureCache.h"
#include "screens/CrossMatch.h"
#include "screens/GameMenu.h"
#include "screens/ResultLines.h"
#include "screens/ScreenParts.h"

namespace {

using engine::RefPtr;
using engine::Vec2;
using ScreenParts::frameSprite;

constexpr const char* kFont = "fonts/Teko-Regular.ttf";

// These three accept a null team: it gives empty text, or counts as not having won.
std::string flagOf(const std::shared_ptr<TeamData>& team) { return team ? team->getFlag() : std::string(); }
std::string nameOf(const std::shared_ptr<TeamData>& team) { return team ? team->getTeamName() : std::string(); }
bool won(const std::shared_ptr<TeamData>& team) { return team && team->getCurrentMatchStatus(); }

}  // namespace

engine::RefPtr<engine::Scene> GameOver::scene(std::shared_ptr<Match> match, WorldCupCareer career) {
    return engine::sceneWithLayer<GameOver>(std::move(match), std::move(career));
}

GameOver::~GameOver() { engine::TextureCache::instance().removeAllTextures(); }

GameOver::Result GameOver::resultOf(const Match& match) {
    // Side A is asked first, so its status decides even if side B's were set too. A tie is simply
    // neither side having won, which includes a record without teams.
    if (won(match.getTeamA())) return Result::Win;
    if (won(match.getTeamB())) return Result::Loss;
    return Result::Tie;
}

bool GameOver::init() {
    if (!Layer::init()) return false;
    // Without a record init() still succeeds but leaves the layer bare: no banner, labels or
    // buttons, and no advert is asked for. The pointers in view() are then null, and
    // buttonsClicked() does nothing beyond the click sound.
    if (!match) return true;
    result = resultOf(*match);

    if (RefPtr<engine::Sprite> background = engine::Sprite::create("match_over.jpg")) {
        background->setPosition(640, 360);
        addChild(background);
    }
    // Confetti is for a win only, never over a loss or a tie.
    if (result == Result::Win) {
        if (RefPtr<engine::Sprite> confetti = engine::Sprite::create("confetti.png")) {
            confetti->setPosition(640, 360);
            addChild(confetti);
        }
    }

    const char* bannerFrame = result == Result::Win    ? "youwin.png"
                              : result == Result::Loss ? "youlose.png"
                                                       : "it's-a-tie.png";
    banner = frameSprite(bannerFrame);
    banner->setPosition(640, 570);
    addChild(banner);

    // A team's flag text is the stem of two frame names: "abc" would ask for "abc_team.png" as the
    // kit picture and "abc.png" as the flag.
    const std::string flagA = flagOf(match->getTeamA());
    const std::string flagB = flagOf(match->getTeamB());
    RefPtr<engine::Sprite> pictureA = frameSprite(flagA + "_team.png");
    pictureA->setPosition(234, 416);
    pictureA->setRotationSkewY(-180.0f);  // side A faces side B across the screen
    addChild(pictureA);
    RefPtr<engine::Sprite> flagSpriteA = frameSprite(flagA + ".png");
    flagSpriteA->setPosition(440, 467);
    addChild(flagSpriteA);

    RefPtr<engine::Label> versus = engine::Label::createWithTTF("VS", kFont, 42);
    versus->setPosition(640, 360);
    versus->setScale(2.0f);
    addChild(versus, 1);

    RefPtr<engine::Sprite> pictureB = frameSprite(flagB + "_team.png");
    pictureB->setPosition(1046, 416);
    addChild(pictureB);
    RefPtr<engine::Sprite> flagSpriteB = frameSprite(flagB + ".png");
    flagSpriteB->setPosition(833, 467);
    addChild(flagSpriteB);

    // The line names the winner, not the player's side, so a loss takes side B's name.
    const std::string line = result == Result::Win    ? nameOf(match->getTeamA()) + " Won The Match"
                             : result == Result::Loss ? nameOf(match->getTeamB()) + " Won The Match"
                                                      : std::string("Its Tie");
    resultLine = engine::Label::createWithTTF(line, kFont, 42);
    resultLine->setPosition(640, 236);
    resultLine->setScale(2.0f);
    addChild(resultLine, 1);
    if (ResultLines::played(*match)) {
        // summaryLines keeps this order, which readers of view() rely on. Each score shares the x
        // of its side's flag, 440 or 833, 67 points from the flag's centre (467 - 400); the margin
        // is 68 from the winner's line (236 - 168).
        const std::pair<std::string, Vec2> lines[] = {
            {ResultLines::score(match->getInningsA()), {440, 400}},
            {ResultLines::score(match->getInningsB()), {833, 400}},
            {ResultLines::margin(*match), {640, 168}},
        };
        for (const auto& [text, at] : lines) {
            RefPtr<engine::Label> label = engine::Label::createWithTTF(text, kFont, 40);
            label->setPosition(at);
            addChild(label, 1);
            summaryLines.push_back(label);
        }
    }

    buttonsMenu = engine::Menu::create();
    auto handler = [this](engine::Ref* sender) { buttonsClicked(sender); };
    // An item that could not be made is left out and the rest of the menu still works. The tag is
    // what buttonsClicked() tells the buttons apart by.
    auto add = [&](const char* normal, const char* pressed, int tag, Vec2 at) {
        auto item = engine::MenuItemImage::createWithSpriteFrameNames(normal, pressed, handler);
        if (!item) return;
        item->setTag(tag);
        item->setPosition(at);
        buttonsMenu->addChild(item);
    };
    add("share.png", "share_touch.png", kShare, {285, 79});
    add("replay.png", "replay_touch.png", kReplay, {640, 102});
    // Both ways on stand in the same place, so exactly one of them is offered.
    if (match->getIsWcup())
        add("continue.png", "continue_touch.png", kContinue, {994, 79});
    else
        add("mainmenu.png", "mainmenu_touch.png", kMainMenu, {994, 79});
    // With the menu at the origin, the items' positions count from the layer's corner.
    buttonsMenu->setPosition(0, 0);
    addChild(buttonsMenu, 3);

    NativeUtils::showInterstitialAD();
    return true;
}

void GameOver::buttonsClicked(engine::Ref* sender) {
    ScreenParts::playClick();
    // Only a node carries a tag, so any other sender, or a null one, ends here.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !match) return;
    auto& director = engine::Director::instance();
    switch (node->tag()) {
        case kShare: capture(); break;
        case kReplay: director.replaceScene(GamePlay::scene(match)); break;
        case kContinue:
            // Only continue starts this music; the other buttons leave the audio alone apart from
            // the click.
            engine::Audio::instance().playBackgroundMusic("sounds/Gamebgmusic.mp3", true);
            if (career.inKnockouts())
                director.replaceScene(CrossMatch::scene(career));
            else
                director.replaceScene(PointTable::scene(career));
            break;
        case kMainMenu: director.replaceScene(GameMenu::scene()); break;
        default: break;
    }
}

void GameOver::capture() {
    // Set before the capture is asked for, because afterCaptured() shares this member. The file
    // name is fixed, so each capture goes to the same path.
    screenshotPath = engine::Files::instance().writablePath() + "screenshot.png";
    // Holding the layer also puts off its destructor, and so the emptying of the texture cache,
    // until the call-back is let go.
    engine::RefPtr<GameOver> self(this);
    // The capture answers after the next frame; the screen may have been left by then, so the
    // call-back keeps the layer alive for that long.
    engine::Director::instance().captureScreen(
        screenshotPath, [self](bool succeeded, const std::string& file) { self->afterCaptured(succeeded, file); });
}

// The file name handed in is ignored in favour of screenshotPath. A failure is only logged; the
// screen stays as it was and share can be pressed again.
void GameOver::afterCaptured(bool succeeded, const std::string&) {
    if (succeeded)
        NativeUtils::share(screenshotPath);
    else
        engine::logLine("Capture screen failed.");
}
