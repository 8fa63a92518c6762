// SelectOpponent: the World Cup fixture picker. The player's six league fixtures as six
// swipeable pages, "Match 01" to "Match 06", each with the opponent's kit picture, flag and
// strength bars, and a lock on every fixture not yet earned: a fixture opens when the player's
// team is the recorded winner of the one before, recomputed from the result list every time
// the screen opens. Bring it on pushes the coin toss for the fixture on show, or flashes
// "LEVEL LOCKED". The back button returns to the main menu, the device back key to the team
// picker. Leaving empties the texture cache.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competition/Match.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PageView.h"

class SelectOpponent : public engine::Layer {
public:
    static constexpr int kPageCount = 6;
    enum ArrowTag { kPreviousPage = 22, kNextPage = 23 };

    // The player's team, stored by the scene factory before the layer is built.
    static std::string myTeam;
    static engine::RefPtr<engine::Scene> scene(const std::string& team);

    ~SelectOpponent() override;
    bool init() override;

    // Rewrites "LEVEL1" to "LEVEL5" from the recorded winners of the fixtures before them.
    void unLokedLevel();
    // The opponents' batting and bowling strengths, in fixture order.
    void seekBar();
    void pageViewEvent(engine::Ref* sender, engine::PageView::EventType type);
    void leftButtonClicked(engine::Ref* sender);
    void playClicked(engine::Ref* sender);
    void keyBackClicked(engine::Ref* sender);

    // --- what the tests and the built-in player read ------------------------------------------
    engine::PageView* getPageView() const { return pageView.get(); }
    const std::vector<std::shared_ptr<Match>>& getFixtures() const { return fixtures; }
    bool isLocked(int page) const;
    int getLockedCount() const { return lockedCount; }
    engine::Sprite* getMarker() const { return marker.get(); }
    engine::Label* getLockedMessage() const { return lockedMessage.get(); }
    engine::MenuItemImage* getPlayButton() const { return playButton.get(); }
    engine::MenuItemImage* getBackButton() const { return backButton.get(); }
    static constexpr float kMarkerX[kPageCount] = {544.5f, 582.05f, 620.04f, 657.95f, 696.17f, 735.32f};

private:
    engine::RefPtr<engine::Node> buildPage(int i);

    engine::RefPtr<engine::PageView> pageView;
    std::vector<std::shared_ptr<Match>> fixtures;
    std::vector<engine::RefPtr<engine::Sprite>> locks;
    std::vector<engine::RefPtr<engine::Sprite>> opponentPictures;
    std::vector<engine::RefPtr<engine::Sprite>> opponentFlags;
    std::vector<float> batting;
    std::vector<float> bowling;
    engine::RefPtr<engine::Sprite> marker;
    int lockedCount = 0;
    engine::RefPtr<engine::Label> lockedMessage;
    engine::RefPtr<engine::MenuItemImage> playButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
};
