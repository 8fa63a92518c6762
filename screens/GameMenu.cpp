/*
 * Builds the main menu's layer and turns touches, keys and button presses into carousel steps,
 * scene changes, dialogs or calls to the platform. The order of the ring vector is the state the
 * carousel turns on: index 1 is the centre tile, a step rotates the vector and slides the sprites
 * to match, and startCentreMode reads the tag found there. A career mode reads its saved career
 * first and either changes scene or wakes the shared resume-or-reset dialog, with t20Dialog
 * telling which career its buttons act on. carouselActive gates the carousel while a dialog is up,
 * and modeStarted, backPressCount, sideScreenOpen and captureReady each keep one action from
 * starting twice. The dialogs and the side button menu must exist before input arrives, so init
 * builds them all.
 */
#include "screens/GameMenu.h"

#include <cstdio>

#include "batting/NetPractice.h"
#include "bridge/LeaderboardConfig.h"
#include "bridge/NativeUtils.h"
#include "career/AllTimeStatistics.h"
#include "career/T20Career.h"
#include "career/WorldCupCareer.h"
#include "data/CareerReset.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/director/Transition.h"
#include "engine/platform/Files.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "screens/CrossMatch.h"
#include "screens/HelpScreen.h"
#include "screens/QuickMatch.h"
#include "screens/ScreenParts.h"
#include "screens/SelectOpponent.h"
#include "screens/SelectT20Opponent.h"
#include "screens/Settings.h"
#include "screens/StatsClass.h"
#include "screens/T20.h"
#include "screens/Tournament.h"

using engine::Director;
using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;
using ScreenParts::playClick;

namespace {

// Resting place of the strip. A drag overwrites its x, and touchesEnded slides it back here.
constexpr float kStripX = 0.64f;
constexpr float kStripY = -2.69f;
// Tile centres in strip coordinates; with the strip resting at -2.69 they stand at 157.31 on the
// layer.
constexpr float kTileY = 160.0f;
// Distance a step moves each tile, and the gap at which the wrapped tile is placed beyond the end
// of the ring. The two must be the same number, or the wrapped tile would not land where its
// neighbour stood.
constexpr float kStep = 462.0f;
constexpr float kSlideTime = 0.2f;
constexpr float kCentreScale = 1.25f;
constexpr float kSideScale = 0.8f;
// Marks the slide action on a tile so that settleTiles can find it again. It is an action tag,
// separate from the tiles' own node tags.
constexpr int kTileSlideTag = 100;

// The touch band the carousel answers in: the bottom of the screen, up to this height.
constexpr float kSwipeBandHeight = 320.0f;
// A drag follows the finger only once it has gone this far from where it began.
constexpr float kDragThreshold = 100.0f;
// A touch ending within this distance of its start is a tap.
constexpr float kTapDistance = 50.0f;
// The horizontal travel that turns the carousel by one step.
constexpr float kSwipeDistance = 200.0f;
// Where the centre tile's card is drawn when the menu opens; a tap on the card starts its mode.
constexpr engine::Rect kCentreTile(448.0f, 25.0f, 318.0f, 189.0f);

constexpr const char* kPromotedApp = "com.zorvane";

// One carousel tile at creation. With spriteFrame true the picture is a frame of a loaded sprite
// sheet, otherwise a file of its own, which pictures() then lists. x is the opening place in strip
// coordinates; later places come from the steps.
struct TileLayout {
    const char* picture;
    bool spriteFrame;
    int tag;
    float x;
};

// Ring order at creation; the second entry is the centre tile.
constexpr TileLayout kTiles[] = {
    {"mquick_match.png", true, GameMenu::kQuickMatchTile, 185.0f},
    {"ipl_panel.png", false, GameMenu::kT20Tile, 650.0f},
    {"netpractice.png", true, GameMenu::kPracticeTile, 1112.0f},
    {"worldcup.png", true, GameMenu::kWorldCupTile, 1574.0f},
    {"zorvane.png", true, GameMenu::kPromotedAppTile, 2016.0f},
};

// One side button. spriteFrames covers both of its pictures: they are either both sheet frames or
// both separate files. The tag is what otherButtonsClicked switches on.
struct SideButton {
    int tag;
    const char* normal;
    const char* pressed;
    bool spriteFrames;
    Vec2 position;
};

// Two columns, at x 68 and 1208, with rows 125 points apart (633, 508, 383).
constexpr SideButton kSideButtons[] = {
    {GameMenu::kStats, "stats.png", "stats_touch.png", true, {68.0f, 633.0f}},
    {GameMenu::kLeaderboard, "leaderboard.png", "leaderboard_touch.png", true, {68.0f, 508.0f}},
    {GameMenu::kSettings, "settingsbtn.png", "settingsbtn_touch.png", true, {68.0f, 383.0f}},
    {GameMenu::kMoreApps, "gift.png", "gift_touch.png", true, {1208.0f, 633.0f}},
    {GameMenu::kHelp, "help.png", "help_touch.png", false, {1208.0f, 508.0f}},
    {GameMenu::kShare, "sharebtn.png", "sharebtn_touch.png", true, {1208.0f, 383.0f}},
};

constexpr const char* kBackground = "gamebg.jpg";
constexpr const char* kTitle = "velquin_animation/velquin.png";
constexpr const char* kTitleBall = "velquin_animation/animationball.png";
// The bails files are numbered from 1, so loops over them run from 1 to this number inclusive.
constexpr int kBailsFrames = 8;

std::string bailsFrame(int frame) {
    char file[64];
    std::snprintf(file, sizeof file, "velquin_animation/bails%i.png", frame);
    return file;
}

// Makes a tagged button from sheet frames or from files. The result is null when the item could
// not be created, so callers test it before placing it. The click handlers tell buttons apart by
// this tag alone.
RefPtr<engine::MenuItemImage> button(const char* normal, const char* pressed, bool spriteFrames, int tag,
                                     engine::MenuItemImage::Callback callback) {
    RefPtr<engine::MenuItemImage> item =
        spriteFrames ? engine::MenuItemImage::createWithSpriteFrameNames(normal, pressed, std::move(callback))
                     : engine::MenuItemImage::create(normal, pressed, std::move(callback));
    if (item) item->setTag(tag);
    return item;
}

}  // namespace

RefPtr<engine::Scene> GameMenu::scene() { return engine::sceneWithLayer<GameMenu>(); }

// Collects the names from the same tables the menu is built from, so a tile or side button
// switched between sheet and file needs no change here. As the tables stand that makes 14 names:
// background, title and ball, one tile picture, two help pictures and eight bails frames. A
// picture loaded from a file outside these tables has to be added by hand.
std::vector<std::string> GameMenu::pictures() {
    std::vector<std::string> names{kBackground, kTitle, kTitleBall};
    for (const TileLayout& tile : kTiles)
        if (!tile.spriteFrame) names.push_back(tile.picture);
    for (const SideButton& side : kSideButtons)
        if (!side.spriteFrames) names.insert(names.end(), {side.normal, side.pressed});
    for (int frame = 1; frame <= kBailsFrames; ++frame) names.push_back(bailsFrame(frame));
    return names;
}

bool GameMenu::init() {
    if (!Layer::init()) return false;

    visibleSize = Director::instance().visibleSize();
    carouselActive = true;
    modeStarted = 0;

    // Added first, so that it lies beneath the strip and side buttons, which share its z order.
    // Without the picture the menu is still built, just with no background.
    if (RefPtr<Sprite> background = Sprite::create(kBackground)) {
        background->setAnchorPoint({0.0f, 0.0f});
        background->setPosition(0.0f, 0.0f);
        addChild(background);
    }

    buildCarousel();
    // The listeners are registered before the dialogs are built. That works because the key
    // handler reads the dialog members when a key arrives, not when it is set up.
    listenForTouchesAndKeys();
    buildResumeOrResetDialog();
    buildExitDialog();
    runTitleAnimation();
    return true;
}

void GameMenu::onEnter() {
    Layer::onEnter();
    sideScreenOpen = false;
}

void GameMenu::buildCarousel() {
    // The strip is the parent that carries all the tiles and is dereferenced without a check from
    // here on, so a missing frame is replaced by an empty sprite.
    strip = Sprite::createWithSpriteFrameName("transparent.png");
    if (!strip) strip = Sprite::create();
    strip->setName("strip");
    // With the anchor at the corner, the tiles' coordinates run from the strip's own position: the
    // tile placed at x 650 stands at 650.64 on the layer.
    strip->setAnchorPoint({0.0f, 0.0f});
    strip->setPosition(kStripX, kStripY);
    addChild(strip);

    for (const TileLayout& layout : kTiles) {
        RefPtr<Sprite> tile =
            layout.spriteFrame ? Sprite::createWithSpriteFrameName(layout.picture) : Sprite::create(layout.picture);
        // A missing picture still keeps its place in the ring, so the ring is always whole.
        if (!tile) tile = Sprite::create();
        tile->setTag(layout.tag);
        tile->setPosition(layout.x, kTileY);
        strip->addChild(tile);
        ring.push_back(tile);
    }
    // Must come before the card is measured below, because the conversion into the tile's space
    // divides by its scale.
    scaleTiles();
    // The same part of every tile's picture is its card. The steps move the tiles by 462 from
    // wherever they stand and the opening places are not all 462 apart, so a centre tile can
    // stand up to 20 points off where the first one stood: the tap follows the card.
    const Vec2 low = ring[1]->convertToNodeSpace(kCentreTile.origin);
    // Both corners go through the centre tile's transform, so the card is stored in unscaled tile
    // units: 318 by 189 points at scale 1.25 become 254.4 by 151.2. The rectangle then serves
    // whichever tile reaches the centre.
    const Vec2 high = ring[1]->convertToNodeSpace({kCentreTile.maxX(), kCentreTile.maxY()});
    cardInTile = engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Converts through the tile now at index 1, so the test follows that tile even while it is still
// sliding or the strip is dragged.
bool GameMenu::onCentreCard(Vec2 location) const { return cardInTile.contains(ring[1]->convertToNodeSpace(location)); }

void GameMenu::listenForTouchesAndKeys() {
    auto touches = engine::TouchListenerAllAtOnce::create();
    // Only the first touch of a batch is followed; the gesture state is a single start, move and
    // end point.
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& t) {
        if (!t.empty()) touchesBegan(t.front()->location());
    };
    touches->onTouchesMoved = [this](const std::vector<engine::Touch*>& t) {
        if (!t.empty()) touchesMoved(t.front()->location());
    };
    touches->onTouchesEnded = [this](const std::vector<engine::Touch*>& t) {
        if (!t.empty()) touchesEnded(t.front()->location());
    };
    addEventListener(touches);

    otherButttons();

    backPressCount = 0;
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        // A dialog on screen answers first: Escape is its cancel, Enter its default button. The
        // resume-or-reset dialog has no cancel button; Escape closes it.
        if (ScreenParts::answerDialogKey(key, exitDialog.get(), exitCancel.get(), exitOk.get())) return;
        if (resumeOrResetDialog->isVisible()) {
            if (key == engine::KeyCode::Back) closeResumeOrReset();
            if (key == engine::KeyCode::Enter && resumeButton) resumeButton->activate();
            return;
        }
        // Back opens the exit dialog once. The count stays at 1 until exitClicked handles cancel
        // and sets it to 0 again.
        if (key != engine::KeyCode::Back || backPressCount != 0) return;
        exit();
        ++backPressCount;
    };
    // The arrow keys (and a desktop's mouse wheel) turn the carousel a step.
    keys->onKeyPressed = [this](engine::KeyCode key) {
        // The arrow keys bypass the touch code, so they need their own check that no dialog has
        // put the carousel to sleep.
        if (!carouselActive || (key != engine::KeyCode::Left && key != engine::KeyCode::Right)) return;
        turn(key == engine::KeyCode::Left);
    };
    addEventListener(keys);
}

void GameMenu::otherButttons() {
    RefPtr<engine::Menu> menu = engine::Menu::create();
    // With the menu at the origin, the positions in the table are layer coordinates.
    menu->setPosition(0.0f, 0.0f);
    for (const SideButton& side : kSideButtons) {
        auto item = button(side.normal, side.pressed, side.spriteFrames, side.tag,
                           [this](engine::Ref* sender) { otherButtonsClicked(sender); });
        // A button whose pictures are missing is left out and the others keep their places.
        if (!item) continue;
        item->setPosition(side.position);
        menu->addChild(item);
    }
    addChild(menu);
    sideButtons = menu;
}

void GameMenu::buildResumeOrResetDialog() {
    auto handler = [this](engine::Ref* sender) { resumeOrResetClicked(sender); };
    auto restart = button("restart.png", "restart_touch.png", true, kRestart, handler);
    auto resume = button("resume.png", "resume_touch.png", true, kResume, handler);
    if (restart) restart->setPosition(276.0f, 153.0f);
    if (resume) resume->setPosition(715.0f, 153.0f);
    // May be null when the picture is missing; the key handler checks for that before activating
    // it on Enter.
    resumeButton = resume;
    resumeOrResetDialog = ScreenParts::dialog("Do You Want To Resume?", 220.0f, 1.1f, restart, resume);
    resumeOrResetDialog->setName("resumeOrResetDialog");
    // Above the title, like the exit dialog: the panel covers the whole menu.
    addChild(resumeOrResetDialog, 4);
}

void GameMenu::buildExitDialog() {
    auto handler = [this](engine::Ref* sender) { exitClicked(sender); };
    auto ok = button("ok.png", "ok_touch.png", true, kExitOk, handler);
    auto cancel = button("cancel.png", "cancel_touch.png", true, kExitCancel, handler);
    if (ok) ok->setPosition(276.0f, 153.0f);
    if (cancel) cancel->setPosition(715.0f, 153.0f);
    // Kept as members so that the key handler can press the same buttons a finger would.
    exitOk = ok;
    exitCancel = cancel;
    exitDialog = ScreenParts::dialog("Do You Want To Exit?", 340.0f, 1.25f, ok, cancel);
    exitDialog->setName("exitDialog");
    addChild(exitDialog, 4);
}

void GameMenu::runTitleAnimation() {
    if (RefPtr<Sprite> title = Sprite::create(kTitle)) {
        title->setPosition(640.0f, 520.0f);
        addChild(title, 2);
    }
    if (RefPtr<Sprite> bails = Sprite::create(bailsFrame(1))) {
        bails->setPosition(400.0f, 520.0f);
        addChild(bails, 2);
        RefPtr<engine::Animation> falling = engine::Animation::create(0.02f, 1);
        for (int frame = 1; frame <= kBailsFrames; ++frame)
            falling->addSpriteFrameWithFile(bailsFrame(frame), engine::Rect(0.0f, 0.0f, 300.0f, 270.0f));
        bails->runAction(engine::Animate::create(falling));
    }
    if (RefPtr<Sprite> ball = Sprite::create(kTitleBall)) {
        ball->setPosition(250.0f, 520.0f);
        ball->setScale(0.5f);
        addChild(ball, 2);
        // Two actions run side by side: the ball travels from x 250 to 1000 in 0.2 seconds, while
        // its growth from 0.5 to 1.2 takes 0.3 and so ends 0.1 seconds after it has stopped.
        ball->runAction(engine::MoveTo::create(0.2f, {1000.0f, 520.0f}));
        ball->runAction(engine::ScaleTo::create(0.3f, 1.2f));
    }
}

// --- touches -------------------------------------------------------------------------------

bool GameMenu::inSwipeBand(Vec2 location) const {
    return engine::Rect(0.0f, 0.0f, visibleSize.width, kSwipeBandHeight).contains(location);
}

void GameMenu::touchesBegan(Vec2 location) { touchStart = location; }

void GameMenu::touchesMoved(Vec2 location) {
    touchMove = location;
    // The band is tested against where the touch began, so a drag may wander above it and still
    // count. Distance is measured in both directions, but the strip moves only sideways: from x
    // 600, a level move to 680 does nothing and one to 710 puts the strip at 110. If the finger
    // comes back inside the threshold, the strip stays where it was until release.
    if (inSwipeBand(touchStart) && carouselActive && touchStart.distance(touchMove) >= kDragThreshold)
        strip->setPositionX(touchMove.x - touchStart.x);
}

void GameMenu::touchesEnded(Vec2 location) {
    touchEnd = location;
    // Runs on every release, before the gesture is judged, so a drag too short to turn the
    // carousel still brings the strip home. A turn moves the tiles within the strip, so the two
    // slides add up without disturbing each other.
    strip->runAction(engine::MoveTo::create(kSlideTime, {kStripX, strip->position().y}));

    // Compares the end points only, not the path between them. A release 50 points or more away
    // that has less than 200 points of horizontal travel is neither a tap nor a swipe.
    const bool tap = touchStart.distance(touchEnd) < kTapDistance;
    if (carouselActive && onCentreCard(touchEnd) && tap) {
        startCentreMode();
        return;
    }
    // A tap on the tile either side of the centre brings it in.
    if (carouselActive && tap) {
        // Bounding boxes are in the parent's coordinates, so the touch is converted to the strip's
        // space rather than to a tile's.
        const Vec2 onStrip = strip->convertToNodeSpace(touchEnd);
        // Index 0 is the tile to the left of the centre and index 2 the one to the right. The
        // centre card has already been tested, so it wins where a side tile overlaps it.
        if (ring.front()->boundingBox().contains(onStrip)) return turn(true);
        if (ring[2]->boundingBox().contains(onStrip)) return turn(false);
    }

    // Positive when the finger went left. Starting at 400 and ending at 650 gives -250, which
    // passes -200 and brings in the tile on the left.
    float dx = touchStart.x - touchEnd.x;
    if (!inSwipeBand(touchStart) || !carouselActive) return;
    if (dx <= -kSwipeDistance)
        turn(true);
    else if (dx >= kSwipeDistance)
        turn(false);
}

void GameMenu::turn(bool right) {
    if (right)
        moveRight();
    else
        doSomething();
    playClick(ScreenParts::kPageClick);
    // Has to follow the rotation, since the scale goes by place in the ring. The new centre tile
    // takes its full size at once while it is still sliding in.
    scaleTiles();
}

// Starts the mode of the tile at index 1. The four game modes share modeStarted, so once one has
// been started a second tap does nothing, whichever mode it is; closing the resume-or-reset dialog
// sets it back to 0.
void GameMenu::startCentreMode() {
    switch (ring[1]->tag()) {
        case kWorldCupTile:
            if (modeStarted != 0) return;
            tournament();
            playClick();
            ++modeStarted;
            break;
        case kQuickMatchTile:
            if (modeStarted != 0) return;
            playClick();
            quickMatch();
            ++modeStarted;
            break;
        case kT20Tile:
            if (modeStarted != 0) return;
            playClick();
            iplMatch();
            ++modeStarted;
            break;
        case kPracticeTile:
            if (modeStarted != 0) return;
            playClick();
            practice();
            ++modeStarted;
            break;
        case kPromotedAppTile:
            // Leaves this menu in place and does not count as a started mode, so the tile can be
            // tapped again.
            NativeUtils::googlePlay(kPromotedApp);
            playClick();
            break;
    }
}

// --- carousel ------------------------------------------------------------------------------

void GameMenu::settleTiles() {
    for (const auto& tile : ring) {
        // Null when the tile is at rest, as a finished action is no longer on the node. The cast
        // relies on slideTiles being the one place that gives an action this tag.
        if (auto* slide = static_cast<engine::FiniteTimeAction*>(tile->getActionByTag(kTileSlideTag))) {
            // Progress 1 is the end of the slide, so the tile jumps to its target before the
            // action is removed. Stopping it without this would leave the tile part of the way.
            slide->update(1.0f);
            tile->stopAction(slide);
        }
    }
}

// Targets are worked out from where the tiles stand now, so callers settle the ring first. A tile
// caught at 750 on its way from 650 to 1112 would otherwise be sent to 1212 instead of 1574.
void GameMenu::slideTiles(float by) {
    for (const auto& tile : ring) {
        Vec2 at = tile->position();
        RefPtr<engine::MoveTo> slide = engine::MoveTo::create(kSlideTime, {at.x + by, at.y});
        slide->setTag(kTileSlideTag);
        tile->runAction(slide);
    }
}

void GameMenu::scaleTiles() {
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i]->setScale(i == 1 ? kCentreScale : kSideScale);
}

// The last tile is wrapped round to one step left of the first, then the whole ring slides right.
// From the opening places, the tile at 2016 is put at -277 and slides to 185, while the one at 185
// slides to 647 and becomes the centre.
void GameMenu::moveRight() {
    settleTiles();
    RefPtr<Sprite> last = ring.back();
    last->setPositionX(ring.front()->position().x - kStep);
    ring.pop_back();
    ring.insert(ring.begin(), last);
    slideTiles(kStep);
}

// The mirror of moveRight: the first tile is wrapped to one step past the last and the ring slides
// left. From the opening places, the tile at 185 is put at 2478 and slides to 2016, while the one
// at 1112 slides to 650 and becomes the centre.
void GameMenu::doSomething() {
    settleTiles();
    RefPtr<Sprite> first = ring.front();
    first->setPositionX(ring.back()->position().x + kStep);
    ring.erase(ring.begin());
    ring.push_back(first);
    slideTiles(-kStep);
}

// --- modes ---------------------------------------------------------------------------------

void GameMenu::quickMatch() {
    Director::instance().replaceScene(QuickMatch::scene());
    NativeUtils::appTracker("Quick Match clicked");
}

void GameMenu::practice() {
    NativeUtils::appTracker("Practice clicked");
    Director::instance().replaceScene(NetPractice::scene());
}

void GameMenu::tournament() {
    // Read afresh at the tap and kept in the member, because the dialog's buttons run later and
    // work from this copy.
    worldCup = WorldCupCareer::read();
    if (!worldCup.underWay())
        Director::instance().replaceScene(Tournament::scene(worldCup));
    else
        resumeOrReset();
}

void GameMenu::iplMatch() {
    NativeUtils::appTracker("IPL clicked");
    t20 = T20Career::read().withFranchises();
    if (!t20.underWay()) {
        Director::instance().replaceScene(T20::scene(t20));
    } else {
        // Set before the dialog opens: both careers share the one dialog, and without the flag its
        // buttons would act on the World Cup.
        t20Dialog = true;
        resumeOrReset();
    }
}

// --- buttons -------------------------------------------------------------------------------

void GameMenu::otherButtonsClicked(engine::Ref* sender) {
    playClick();
    Director& director = Director::instance();
    switch (static_cast<engine::Node*>(sender)->tag()) {
        case kStats: director.replaceScene(StatsClass::scene(AllTimeStatistics::read())); break;
        case kLeaderboard:
            NativeUtils::appTracker("google play leaderboard clicked");
            // When nobody is signed in, this press asks for the sign-in and does not itself show
            // the leaderboard.
            if (NativeUtils::isSignedIn())
                NativeUtils::showLeaderboard(kLeaderboardIdentifier);
            else
                NativeUtils::signIn();
            break;
        case kSettings:
            NativeUtils::appTracker("settings clicked");
            if (sideScreenOpen) break;
            // Set before the push and cleared in onEnter, when this menu comes back on top.
            sideScreenOpen = true;
            director.pushScene(engine::Transition::slideInFromLeft(0.2f, Settings::scene()));
            break;
        case kMoreApps:
            NativeUtils::appTracker("moreapps clicked");
            NativeUtils::moreApps();
            break;
        case kHelp:
            NativeUtils::appTracker("Help clicked");
            if (sideScreenOpen) break;
            sideScreenOpen = true;
            director.pushScene(engine::Transition::slideInFromRight(0.2f, HelpScreen::scene()));
            break;
        case kShare:
            NativeUtils::appTracker("share clicked");
            // A press while a capture is still pending is ignored.
            if (captureReady) capture();
            break;
    }
}

// Puts the rest of the menu to sleep and shows the dialog. closeResumeOrReset undoes each of these
// three steps, so a change to one belongs in the other as well.
void GameMenu::resumeOrReset() {
    carouselActive = false;
    sideButtons->setEnabled(false);
    resumeOrResetDialog->setVisible(true);
}

void GameMenu::closeResumeOrReset() {
    playClick();
    resumeOrResetDialog->setVisible(false);
    // Left set, it would make the dialog of a World Cup opened next act on the T20 career.
    t20Dialog = false;
    // The menu is as it was before the tile was tapped: its mode can be started again.
    modeStarted = 0;
    carouselActive = true;
    sideButtons->setEnabled(true);
}

// Four outcomes from two buttons and the t20Dialog flag. The T20 branches test the flag and must
// stay ahead of the plain ones, which would match the same tags for either career.
void GameMenu::resumeOrResetClicked(engine::Ref* sender) {
    NativeUtils::appTracker("World Cup clicked");
    playClick();
    const int tag = static_cast<engine::Node*>(sender)->tag();
    if (tag == kRestart && t20Dialog) {
        // The team picker is handed the league the restart leaves, so it is built after it.
        Director::instance().replaceScene(T20::scene(CareerReset::restartT20().withFranchises()));
        t20Dialog = false;
    } else if (tag == kRestart) {
        worldCup.leave();
        // The team picker is handed the career the reset leaves, so it is built after it.
        Director::instance().replaceScene(Tournament::scene(resetData()));
    } else if (tag == kResume && t20Dialog) {
        Director::instance().replaceScene(SelectT20Opponent::scene(t20));
        t20Dialog = false;
    } else if (tag == kResume) {
        // Once the knockouts are reached the bracket shows where the career stands.
        if (worldCup.inKnockouts())
            Director::instance().replaceScene(CrossMatch::scene(worldCup));
        else
            Director::instance().replaceScene(SelectOpponent::scene(worldCup, worldCup.myTeam()));
    }
}

WorldCupCareer GameMenu::resetData() { return CareerReset::resetData(); }

// --- leaving -------------------------------------------------------------------------------

void GameMenu::exit() {
    carouselActive = false;
    sideButtons->setEnabled(false);
    if (resumeOrResetDialog->isVisible()) resumeOrResetDialog->setVisible(false);
    exitDialog->setVisible(true);
}

void GameMenu::exitClicked(engine::Ref* sender) {
    playClick();
    switch (static_cast<engine::Node*>(sender)->tag()) {
        case kExitOk: Director::instance().end(); break;
        case kExitCancel:
            // The dialog is taken out of the tree, not hidden, so this menu cannot show it again;
            // delayTimee replaces the menu with a fresh one that has its own.
            exitDialog->removeFromParent(true);
            backPressCount = 0;
            runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                               engine::CallFunc::create([this] { delayTimee(); })));
            break;
    }
}

// Runs 0.2 seconds after cancel. The side buttons of this menu stay disabled, as the new menu
// builds its own.
void GameMenu::delayTimee() {
    carouselActive = true;
    Director::instance().replaceScene(GameMenu::scene());
}

// --- sharing -------------------------------------------------------------------------------

void GameMenu::capture() {
    // Cleared before the request is made: if the callback ran at once, clearing it afterwards
    // would undo what afterCaptured set and block sharing for good.
    captureReady = false;
    // The file name is fixed, so each capture uses the same path. It is kept in a member because
    // afterCaptured shares from there.
    screenshotPath = engine::Files::instance().writablePath() + "screenshot.png";
    // The menu is kept alive until the capture reports, even if the player has left it.
    RefPtr<GameMenu> self(this);
    Director::instance().captureScreen(
        screenshotPath, [self](bool succeeded, const std::string& path) { self->afterCaptured(succeeded, path); });
}

// Uses the stored screenshotPath and ignores the path it is handed. Sharing is unlocked whether or
// not the capture succeeded, so a failed one can be tried again.
void GameMenu::afterCaptured(bool succeeded, const std::string&) {
    captureReady = true;
    if (succeeded)
        NativeUtils::share(screenshotPath);
    else
        engine::logLine("Capture screen failed.");
}
