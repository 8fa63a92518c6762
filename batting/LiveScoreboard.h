// LiveScoreboard: the live text on the match's big "CREASE LIVE" board, either side of the
// picture in its middle and beneath it (so an outcome's picture plays over it): on the left the
// batting side, its score and overs; on the right the run rate, or in a chase the runs still
// needed, the balls left and the rate required. A wicket says how it fell (BOWLED or CAUGHT)
// in the OUT! picture's burst, under its letters. Nothing of it is saved.
#pragma once

#include <array>
#include <string>

#include "batting/ShotTable.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

class LiveScoreboard {
public:
    struct State {
        std::string battingSide;
        int runs = 0, wickets = 0, balls = 0, totalBalls = 0;
        bool chasing = false;
        int target = 0;
    };
    // Left block top, middle, bottom; then the right block.
    using Lines = std::array<std::string, 6>;
    static Lines linesFor(const State& state);
    // "BOWLED" or "CAUGHT" (empty for anything that is no wicket).
    static std::string howOut(BallResult result);

    // The labels on the board, under the picture at z `below`, the wicket's word over it at
    // `above`.
    void build(engine::Node* parent, int below, int above);
    void show(const State& state);
    // The word in the OUT! picture's burst, growing with it, until the next ball.
    void showWicket(BallResult result);
    void clearWicket();

    // What the tests see of the board once built: its labels, in the order of Lines, and the
    // wicket's word. It looks into the board and lasts as long as the board.
    struct View {
        const std::array<engine::RefPtr<engine::Label>, 6>& lines;
        engine::Label* wicketWord;
    };
    View view() const { return {lines_, wicketWord_.get()}; }

private:
    std::array<engine::RefPtr<engine::Label>, 6> lines_;
    engine::RefPtr<engine::Label> wicketWord_;
};
