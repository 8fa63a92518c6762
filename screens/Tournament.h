// Tournament: the World Cup team picker, shown when no World Cup career is running. A carousel
// of the fourteen national teams, each on a panel with its kit picture, its flag and its
// batting and bowling strength bars; the arrows, or a touch on the left or right half of the
// screen, step it round. Begin starts the career with the team on show and opens its fixture
// picker; back (button or device key) returns to the main menu.
#pragma once

#include <string>
#include <vector>

#include "engine/director/Touch.h"
#include "engine/plist/PlistValue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class Tournament : public engine::Layer {
public:
    // The carousel holds this many teams, however long the "Names" list is.
    static constexpr int kTeamCount = 14;
    enum ArrowTag { kPrevious = 1, kNext = 2 };

    static engine::RefPtr<engine::Scene> scene();

    bool init() override;

    // The fourteen template pictures and flags the carousel copies from.
    void creatImages();
    // The two strength bars on the panel, and every team's strengths.
    void seekBar();
    // Shows the team at the carousel index (with the page-turn click).
    void teamNameFunction();
    void leftRightButtonClicked(engine::Ref* sender);
    void playClicked(engine::Ref* sender);
    void keyBackClicked(engine::Ref* sender);

    // Where one step from `index` lands, wrapping round the fourteen places.
    static int stepIndex(int index, int direction);

    // --- what the tests and the built-in player read ------------------------------------------
    int getIndex() const { return index; }
    engine::Label* getNameLabel() const { return nameLabel.get(); }
    // The name as shown on the panel.
    engine::Label* getShownName() const { return shownName.get(); }
    engine::Sprite* getPanel() const { return panel.get(); }
    engine::Sprite* getTeamPicture() const { return teamPicture.get(); }
    engine::Sprite* getFlag() const { return flag.get(); }
    engine::Sprite* getBattingBar() const { return battingBar.get(); }
    engine::Sprite* getBowlingBar() const { return bowlingBar.get(); }
    engine::MenuItemImage* getBeginButton() const { return beginButton.get(); }
    engine::MenuItemImage* getBackButton() const { return backButton.get(); }
    const std::vector<float>& getBattingStrengths() const { return batting; }

private:
    void step(int direction);
    void touchesBegan(const std::vector<engine::Touch*>& touches);

    engine::Size visibleSize;
    engine::RefPtr<engine::Label> nameLabel;
    engine::RefPtr<engine::Label> shownName;
    int index = 0;
    engine::RefPtr<engine::MenuItemImage> beginButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
    engine::Vec2 touchLocation;
    std::vector<engine::RefPtr<engine::Sprite>> teamTemplates;
    std::vector<engine::RefPtr<engine::Sprite>> flagTemplates;
    engine::PlistArray names;
    engine::PlistArray flags;
    std::vector<float> batting;
    std::vector<float> bowling;
    engine::RefPtr<engine::Sprite> teamPicture;
    engine::RefPtr<engine::Sprite> flag;
    engine::RefPtr<engine::Sprite> battingBar;
    engine::RefPtr<engine::Sprite> bowlingBar;
    engine::RefPtr<engine::Sprite> panel;
};
