// SelectT20Opponent: the T20 league fixture picker. Seven swipeable pages, one per other
// franchise in list order, each with the opponent's kit picture, badge and strength bars and a
// lock on every fixture beyond the player's next-match number, so the fixtures open one by one,
// each after a win. Bring it on fills the screen's match record for the fixture on show and
// pushes the coin toss for a one-over night league match, or flashes "LEVEL LOCKED". The back
// button returns to the main menu, the device back key to the team picker. Laid out on
// fractions of the visible size. Leaving empties the texture cache.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competition/Match.h"
#include "engine/plist/PlistValue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PageView.h"

class SelectT20Opponent : public engine::Layer {
public:
    static constexpr int kPageCount = 7;
    enum ArrowTag { kPreviousPage = 22, kNextPage = 23 };
    static constexpr float kMarkerX[kPageCount] = {537, 571, 604, 639, 672, 707, 741};

    // The player's franchise, stored by the scene factory before the layer is built.
    static std::string myTeam;
    static engine::RefPtr<engine::Scene> scene(const std::string& team);

    ~SelectT20Opponent() override;
    bool init() override;

    // The opponents' batting and bowling strengths, in page order.
    void seekBar();
    void pageViewEvent(engine::Ref* sender, engine::PageView::EventType type);
    void leftButtonClicked(engine::Ref* sender);
    void playClicked(engine::Ref* sender);
    void keyBackClicked(engine::Ref* sender);

    // Whether the fixture on `page` against the franchise listed at `opponent` is one the
    // league has already counted, for a franchise that has counted `nextMatch` fixtures.
    static bool isReplay(int page, int opponent, int nextMatch);

    // --- what the tests and the built-in player read ------------------------------------------
    engine::PageView* getPageView() const { return pageView.get(); }
    const std::shared_ptr<Match>& getFixture() const { return fixture; }
    const std::vector<int>& getOpponents() const { return opponents; }
    bool isLocked(int page) const;
    engine::Sprite* getMarker() const { return marker.get(); }
    engine::Label* getLockedMessage() const { return lockedMessage.get(); }
    engine::MenuItemImage* getPlayButton() const { return playButton.get(); }
    engine::MenuItemImage* getBackButton() const { return backButton.get(); }

private:
    std::string valueOf(const std::string& team, const char* key);
    engine::RefPtr<engine::Node> buildPage(int i, int nextMatch);

    engine::Size visibleSize;
    std::shared_ptr<Match> fixture;
    engine::PlistArray names;
    engine::PlistDict teams;
    std::vector<int> opponents;
    engine::RefPtr<engine::PageView> pageView;
    std::vector<engine::RefPtr<engine::Sprite>> locks;
    std::vector<engine::RefPtr<engine::Sprite>> opponentPictures;
    std::vector<engine::RefPtr<engine::Sprite>> opponentFlags;
    std::vector<float> batting;
    std::vector<float> bowling;
    engine::RefPtr<engine::Sprite> marker;
    engine::RefPtr<engine::Label> lockedMessage;
    engine::RefPtr<engine::MenuItemImage> playButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
};
