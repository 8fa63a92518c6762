// GameMenu: the hub of the game, shown after loading and whenever a screen returns to the menu.
// A carousel of five mode tiles that turns like a ring (a swipe along the bottom band, a tap on
// a side tile or an arrow key turns it one step, a tap on the centre tile starts that mode once
// per menu), six side buttons
// (statistics, leaderboard, settings, more apps, help, share), the resume-or-reset dialog for
// a career under way, the exit dialog behind the back key, and the title animation. On a
// dialog the back key is cancel and Enter the default button (ok, resume). Nothing
// survives between visits: every visit builds a new menu.
#pragma once

#include <string>
#include <vector>

#include "career/T20Career.h"
#include "career/WorldCupCareer.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

class GameMenu : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();
    // The pictures the menu loads from their own files (the rest come from the sprite sheets),
    // which the loading screen has decoded by the time it hands over.
    static std::vector<std::string> pictures();

    bool init() override;
    // Back from a screen pushed over the menu (settings, help): its buttons may open one again.
    void onEnter() override;

    // Tags of the buttons.
    enum ButtonTag {
        kStats = 1,
        kLeaderboard = 2,
        kSettings = 3,
        kMoreApps = 4,
        kHelp = 5,
        kShare = 6,
        kRestart = 51,
        kResume = 52,
        kExitOk = 53,
        kExitCancel = 54,
    };
    // Tags of the mode tiles: which mode each starts.
    enum ModeTag { kQuickMatchTile = 0, kWorldCupTile = 1, kPracticeTile = 2, kPromotedAppTile = 3, kT20Tile = 4 };

    void otherButttons();
    void otherButtonsClicked(engine::Ref* sender);
    void resumeOrResetClicked(engine::Ref* sender);
    void exitClicked(engine::Ref* sender);

    void quickMatch();
    void tournament();
    void iplMatch();
    void practice();

    void resumeOrReset();
    // The resume-or-reset dialog goes (the back key): the menu wakes as it was.
    void closeResumeOrReset();
    void exit();
    void delayTimee();

    // One carousel step: the ring turns right (the tile on the left comes to the centre) or
    // left.
    void moveRight();
    void doSomething();
    // One step with its click: right brings the tile on the left to the centre.
    void turn(bool right);

    void capture();
    void afterCaptured(bool succeeded, const std::string& path);

    // The World Cup career reset; the career as it leaves it.
    WorldCupCareer resetData();

private:
    void buildCarousel();
    void buildResumeOrResetDialog();
    void buildExitDialog();
    void runTitleAnimation();
    void listenForTouchesAndKeys();

    void touchesBegan(engine::Vec2 location);
    void touchesMoved(engine::Vec2 location);
    void touchesEnded(engine::Vec2 location);
    void startCentreMode();
    bool inSwipeBand(engine::Vec2 location) const;
    bool onCentreCard(engine::Vec2 location) const;
    // A tile still sliding from the last step lands at once, so every step starts from the
    // places the tiles were sent to and the ring keeps its spacing however fast it is swiped.
    void settleTiles();
    void slideTiles(float by);
    void scaleTiles();

    engine::Size visibleSize;
    engine::RefPtr<engine::Sprite> strip;
    std::vector<engine::RefPtr<engine::Sprite>> ring;
    // The card's rectangle in a tile's own coordinates.
    engine::Rect cardInTile;
    bool carouselActive = true;
    int modeStarted = 0;
    int backPressCount = 0;
    bool captureReady = true;
    // Settings or help has been pushed over this menu and has not come back yet: two presses
    // in one moment open one screen, not one over the other.
    bool sideScreenOpen = false;
    bool t20Dialog = false;
    // Each career as read when its tile was tapped: the resume-or-reset dialog's choices go on
    // from it.
    WorldCupCareer worldCup;
    T20Career t20;
    std::string screenshotPath;
    engine::Vec2 touchStart;
    engine::Vec2 touchMove;
    engine::Vec2 touchEnd;
    // The side buttons sleep while a dialog covers them.
    engine::RefPtr<engine::Menu> sideButtons;
    engine::RefPtr<engine::Sprite> exitDialog;
    engine::RefPtr<engine::Sprite> resumeOrResetDialog;
    // The buttons the keys press: Escape cancel, Enter the default.
    engine::RefPtr<engine::MenuItemImage> exitOk;
    engine::RefPtr<engine::MenuItemImage> exitCancel;
    engine::RefPtr<engine::MenuItemImage> resumeButton;
};
