/*
 * Loads one delivery from the bowling document and answers questions about its timing and path.
 * Both factories store the screen size and then read the entry, one from the registered document
 * and one from a document passed in. Missing data is logged, not fatal: the object is still
 * returned, and what it lacks reads as zero.
 */
#include "batting/Bowling.h"

#include "data/ListManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

using engine::PlistDict;
using engine::PlistValue;

namespace {

// Every number a delivery is played with.
const char* const kTimingKeys[] = {
    "halfBallTime", "ballTimeFull", "catchTime1",  "catchTime2",    "catchHitTime", "noRunTime1",   "noRunTime2",
    "noRunHitTime", "preRunTime1",  "preRunTime2", "preRunHitTime", "sixTime1",     "sixTime2",     "sixHitTime",
    "fourTime1",    "fourTime2",    "fourHitTime", "threeTime1",    "threeTime2",   "threeHitTime", "twoTime1",
    "twoTime2",     "twoHitTime",   "oneTime1",    "oneTime2",      "oneHitTime",
};

// A null dictionary gives null, as does dictOf for a null value, so lookups can be chained and
// checked once at the end.
const PlistValue* child(const PlistDict* dict, const std::string& key) {
    if (!dict) return nullptr;
    auto it = dict->find(key);
    return it == dict->end() ? nullptr : &it->second;
}

const PlistDict* dictOf(const PlistValue* value) { return value ? value->dict() : nullptr; }

}  // namespace

std::shared_ptr<Bowling> Bowling::createBowling(std::string difficulty, int index) {
    std::shared_ptr<Bowling> delivery(new Bowling());
    // Taken once at creation; way points are scaled by this size even if the view changes later.
    delivery->screenSize = engine::Director::instance().visibleSize();
    delivery->initilise(std::move(difficulty), index);
    return delivery;
}

std::shared_ptr<Bowling> Bowling::createBowling(const PlistDict& document, std::string difficulty, int index) {
    std::shared_ptr<Bowling> delivery(new Bowling());
    delivery->screenSize = engine::Director::instance().visibleSize();
    delivery->readEntry(document, std::move(difficulty), index);
    return delivery;
}

void Bowling::initilise(std::string difficulty, int index) {
    readEntry(ListManager::getInstance()->GetPlistData(kBowlingDocument.key), std::move(difficulty), index);
}

void Bowling::readEntry(const PlistDict& document, std::string difficulty, int index) {
    // Stored before the lookup, so a delivery that was not found still knows what was asked for.
    difficultyName = std::move(difficulty);
    entryIndex = index;
    const PlistValue* list = child(dictOf(child(&document, "Ball Types")), difficultyName);
    const engine::PlistArray* entries = list ? list->array() : nullptr;
    if (!entries || index < 0 || std::size_t(index) >= entries->size() || !(*entries)[std::size_t(index)].dict()) {
        engine::logLine("Bowling: no delivery " + std::to_string(index) + " under \"" + difficultyName +
                        "\" in the bowling document");
        // attributes stays empty here, so every time reads 0 and every way point is the origin.
        return;
    }
    // A copy, so the delivery does not depend on the document's lifetime.
    attributes = *(*entries)[std::size_t(index)].dict();

    // Gathers all gaps into one log line, such as "lacks oneTime1, Position". Two path points are
    // required because getBallMovement uses points 0 and 1.
    std::string missing;
    for (const char* key : kTimingKeys)
        if (!attributes.count(key)) missing += std::string(missing.empty() ? "" : ", ") + key;
    const PlistValue* path = child(&attributes, "Position");
    if (!path || !path->array() || path->array()->size() < 2)
        missing += std::string(missing.empty() ? "" : ", ") + "Position";
    if (!missing.empty())
        engine::logLine("Bowling: delivery " + std::to_string(index) + " of \"" + difficultyName + "\" lacks " +
                        missing);
}

// An absent key reads as 0, so a misspelt one goes unnoticed here.
float Bowling::getBallAtrribute(std::string_view key) const {
    auto it = attributes.find(key);
    return it == attributes.end() ? 0.0f : it->second.asFloat();
}

// Stored coordinates are fractions of the screen: x = 0.5 on a width of 800 gives 400. A missing
// coordinate counts as 0.
engine::Vec2 Bowling::wayPoint(std::size_t i) const {
    const PlistValue* path = child(&attributes, "Position");
    const engine::PlistArray* points = path ? path->array() : nullptr;
    if (!points || i >= points->size()) return {};
    const PlistDict* point = (*points)[i].dict();
    if (!point) return {};
    auto x = point->find("x");
    auto y = point->find("y");
    return {x == point->end() ? 0.0f : x->second.asFloat() * screenSize.width,
            y == point->end() ? 0.0f : y->second.asFloat() * screenSize.height};
}

// Two moves whose times add up to "ballTimeFull": with 0.4 and 1.0, the ball takes 0.4 s to the
// first point and 0.6 s to the second. It starts from wherever the node stands, so that must be
// placed beforehand.
engine::RefPtr<engine::FiniteTimeAction> Bowling::getBallMovement() const {
    const float half = getBallAtrribute("halfBallTime");
    const float full = getBallAtrribute("ballTimeFull");
    return engine::Sequence::create(engine::MoveTo::create(half, wayPoint(0)),
                                    engine::MoveTo::create(full - half, wayPoint(1)));
}
