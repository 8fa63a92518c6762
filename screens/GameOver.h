// GameOver: the result screen after every match that does not close a competition. Shows the
// banner (you win, you lose, it's a tie), both sides with their kit pictures and flags, and the
// line naming the winner; offers share (a screenshot handed to the Java side), replay (the same
// record played again) and a way on: in the World Cup, continue hands the career it was given
// (as the match's end left it) to the points table, or to the knockout bracket once the
// knockouts are reached; the main menu otherwise. Asks for an interstitial advert each time it is
// built. Leaving empties the texture cache. The back key does nothing here.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "career/WorldCupCareer.h"
#include "competition/Match.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class GameOver : public engine::Layer {
public:
    enum ButtonTag { kShare = 1, kReplay = 2, kContinue = 3, kMainMenu = 4 };
    enum class Result { Win, Loss, Tie };

    // A World Cup match's screen is given the career; any other's has none to go on with.
    static engine::RefPtr<engine::Scene> scene(std::shared_ptr<Match> match, WorldCupCareer career = {});
    // The record stays with the layer: read while it is built and by its buttons.
    GameOver(std::shared_ptr<Match> match, WorldCupCareer career)
        : match(std::move(match)), career(std::move(career)) {}

    ~GameOver() override;
    bool init() override;

    void buttonsClicked(engine::Ref* sender);
    void capture();
    void afterCaptured(bool succeeded, const std::string& file);

    // Side A (the player's) won, side B won, or neither: a tie.
    static Result resultOf(const Match& match);

    // What the built-in player and the tests see of the screen: the record it shows and the
    // parts a person reads or touches. It looks into the layer and lasts as long as the layer.
    struct View {
        const std::shared_ptr<Match>& match;  // null for a screen built without a record
        Result result;
        engine::Sprite* banner;     // you win, you lose, it's a tie
        engine::Label* resultLine;  // the line naming the winner
        // Side A's score, side B's score and the margin (none for a record no match was played in).
        const std::vector<engine::RefPtr<engine::Label>>& summaryLines;
        engine::Menu* buttons;              // its items tagged by ButtonTag
        const std::string& screenshotPath;  // the latest capture handed to share, empty before it
    };
    View view() const {
        return {match, result, banner.get(), resultLine.get(), summaryLines, buttonsMenu.get(), screenshotPath};
    }

private:
    std::shared_ptr<Match> match;
    const WorldCupCareer career;
    Result result = Result::Tie;
    std::string screenshotPath;

    engine::RefPtr<engine::Sprite> banner;
    engine::RefPtr<engine::Label> resultLine;
    std::vector<engine::RefPtr<engine::Label>> summaryLines;
    engine::RefPtr<engine::Menu> buttonsMenu;
};
