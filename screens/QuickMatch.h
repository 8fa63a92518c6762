// QuickMatch: the quick-match team picker. Two side panels, the player's team on the left and
// the opponent on the right, each with its kit picture, flag, name and batting and bowling
// strength bars; arrows (or a touch in a screen quarter) step a side through the fourteen national teams,
// never onto the team the other side holds. Play builds the match record for the two teams and
// opens the match details; back returns to the main menu. Leaving empties the texture cache.
#pragma once

#include <string>
#include <vector>

#include "career/WorldCupCareer.h"
#include "engine/director/Touch.h"
#include "engine/platform/Input.h"
#include "engine/plist/PlistValue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class QuickMatch : public engine::Layer {
public:
    // Arrow tags: side A back and forward, side B back and forward.
    enum ArrowTag { kABack = 1, kAForward = 2, kBBack = 3, kBForward = 4 };

    static engine::RefPtr<engine::Scene> scene();

    ~QuickMatch() override;
    bool init() override;

    void leftRightButtonClicked(engine::Ref* sender);
    void playClicked(engine::Ref* sender);
    void keyBackClicked(engine::Ref* sender);
    // The panels leave and the buttons slide away; then goo.
    void playclk();
    // Builds the match record for the two sides and opens the match details.
    void goo();

    void sickBar();
    void setTeamImg();
    void teamAFunction(int index);
    void teamBFunction(int index);

    // What the built-in player and the tests see of the screen: where each side stands and the
    // parts of its panel a person reads. It looks into the layer and lasts as long as the layer.
    struct Side {
        const int& index;  // the team's place among the fourteen
        const std::string& name;
        engine::Sprite* picture;
        engine::Sprite* flag;
        engine::Label* nameLabel;
        engine::Sprite* battingBar;
        engine::Sprite* bowlingBar;
    };
    struct View {
        Side a;  // the player's team, on the left
        Side b;  // the opponent, on the right
    };
    View view() const {
        return {{teamAIndex, teamAName, teamAPicture.get(), teamAFlag.get(), nameLabelA.get(), battingBarA.get(),
                 bowlingBarA.get()},
                {teamBIndex, teamBName, teamBPicture.get(), teamBFlag.get(), nameLabelB.get(), battingBarB.get(),
                 bowlingBarB.get()}};
    }

private:
    void step(int arrowTag);
    void showTeam(bool sideA, int index);
    void touchesBegan(const std::vector<engine::Touch*>& touches);
    void keyReleased(engine::KeyCode key);

    // The nations on offer and their strengths, as the World Cup career holds them.
    WorldCupCareer career;
    int teamAIndex = 0;
    int teamBIndex = 1;
    std::string teamAName;
    std::string teamBName;
    std::vector<engine::RefPtr<engine::SpriteFrame>> teamPictures;
    std::vector<engine::RefPtr<engine::SpriteFrame>> flagPictures;
    std::vector<float> battingScale;
    std::vector<float> bowlingScale;
    // Set by play: the choice is fixed while the screen animates away.
    bool playPressed = false;

    engine::RefPtr<engine::Sprite> panelA;
    engine::RefPtr<engine::Sprite> panelB;
    engine::RefPtr<engine::Sprite> teamAPicture;
    engine::RefPtr<engine::Sprite> teamBPicture;
    engine::RefPtr<engine::Sprite> teamAFlag;
    engine::RefPtr<engine::Sprite> teamBFlag;
    engine::RefPtr<engine::Label> nameLabelA;
    engine::RefPtr<engine::Label> nameLabelB;
    engine::RefPtr<engine::Sprite> battingBarA;
    engine::RefPtr<engine::Sprite> bowlingBarA;
    engine::RefPtr<engine::Sprite> battingBarB;
    engine::RefPtr<engine::Sprite> bowlingBarB;
    engine::RefPtr<engine::Menu> arrowsMenu;
    engine::RefPtr<engine::Menu> buttonsMenu;
    engine::RefPtr<engine::MenuItemImage> backButton;
    engine::RefPtr<engine::MenuItemImage> playButton;
};
