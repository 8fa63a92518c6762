// T20: the T20 league team picker. A carousel of the eight franchises of "TeamName.plist", each
// on a panel with its kit picture, its badge and its batting and bowling strength bars; the
// arrows, or a touch on the left or right half of the screen, step it round. Begin starts the
// league with the franchise on show and opens its fixture picker; back (button or device key)
// returns to the main menu. Laid out on fractions of the visible size.
#pragma once

#include <string>
#include <vector>

#include "engine/director/Touch.h"
#include "engine/plist/PlistValue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class T20 : public engine::Layer {
public:
    // The carousel holds this many franchises.
    static constexpr int kTeamCount = 8;
    enum ArrowTag { kPrevious = 1, kNext = 2 };

    static engine::RefPtr<engine::Scene> scene();

    bool init() override;

    // The eight template pictures and badges the carousel copies from.
    void creatImages();
    // The two strength bars on the panel, and every franchise's strengths.
    void seekBar();
    // Shows the franchise at the carousel index (with the page-turn click).
    void teamNameFunction();
    void leftRightButtonClicked(engine::Ref* sender);
    void playClicked(engine::Ref* sender);
    void keyBackClicked(engine::Ref* sender);

    // Where one step from `index` lands, wrapping round the eight places.
    static int stepIndex(int index, int direction);

    // --- what the tests and the built-in player read ------------------------------------------
    int getIndex() const { return index; }
    const engine::PlistArray& getNames() const { return names; }
    engine::Label* getNameLabel() const { return nameLabel.get(); }
    // The name as shown on the panel.
    engine::Label* getShownName() const { return shownName.get(); }
    engine::Sprite* getTeamPicture() const { return teamPicture.get(); }
    engine::Sprite* getFlag() const { return flag.get(); }
    engine::Sprite* getBattingBar() const { return battingBar.get(); }
    engine::Sprite* getBowlingBar() const { return bowlingBar.get(); }
    engine::MenuItemImage* getBeginButton() const { return beginButton.get(); }
    engine::MenuItemImage* getBackButton() const { return backButton.get(); }

private:
    std::string entryOf(int i, const char* key);
    void step(int direction);
    void touchesBegan(const std::vector<engine::Touch*>& touches);

    engine::Size visibleSize;
    engine::PlistArray names;
    engine::PlistDict teams;
    int index = 0;
    engine::RefPtr<engine::Label> nameLabel;
    engine::RefPtr<engine::Label> shownName;
    std::vector<engine::RefPtr<engine::Sprite>> teamTemplates;
    std::vector<engine::RefPtr<engine::Sprite>> flagTemplates;
    std::vector<float> batting;
    std::vector<float> bowling;
    engine::RefPtr<engine::Sprite> panel;
    engine::RefPtr<engine::Sprite> teamPicture;
    engine::RefPtr<engine::Sprite> flag;
    engine::RefPtr<engine::Sprite> battingBar;
    engine::RefPtr<engine::Sprite> bowlingBar;
    engine::RefPtr<engine::MenuItemImage> beginButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
};
