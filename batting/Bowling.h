// Bowling: one delivery, a copy of one entry of the "bowling" document: the two way points of
// the ball's path and the time windows (seconds from the ball's release) that decide what a
// stroke played at a given moment yields. A delivery never changes after it is read.
//
// Ownership: deliveries are created by createBowling and held by std::shared_ptr; the planner
// (Over) keeps every delivery it made, and a scene's plan shares them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/plist/PlistValue.h"

class Bowling {
public:
    // Entry `index` of the array under `difficulty` ("Easy", "Medium", "Difficult") of the
    // registered "bowling" document. A missing entry or key is logged once per delivery; the
    // delivery then reads 0 for what it lacks.
    static std::shared_ptr<Bowling> createBowling(std::string difficulty, int index);
    // The same from a copy of the "bowling" document taken already (the planner takes one
    // copy for all the deliveries of a plan).
    static std::shared_ptr<Bowling> createBowling(const engine::PlistDict& document, std::string difficulty, int index);
    void initilise(std::string difficulty, int index);

    // The entry's number under key, read as a float (0 when absent).
    float getBallAtrribute(std::string_view key) const;
    // A new action each call (an action runs only once): straight to way point 0 in
    // "halfBallTime" seconds, then to way point 1, the stumps, by "ballTimeFull".
    engine::RefPtr<engine::FiniteTimeAction> getBallMovement() const;

    const std::string& difficulty() const { return difficultyName; }
    int index() const { return entryIndex; }
    const engine::PlistDict& entry() const { return attributes; }

private:
    Bowling() = default;
    void readEntry(const engine::PlistDict& document, std::string difficulty, int index);
    engine::Vec2 wayPoint(std::size_t i) const;

    engine::PlistDict attributes;
    engine::Size screenSize;
    std::string difficultyName;
    int entryIndex = 0;
};
