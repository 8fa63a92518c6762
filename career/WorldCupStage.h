// How far a World Cup career has come, and the facts of each knockout round written once: the
// schedule's list of its fixtures (and each team's index into it), the result list's entries
// of its matches, and the preference set once the player's team has reached it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "career/DocumentField.h"
#include "data/PreferenceKeys.h"

enum class WorldCupStage { League, QuarterFinal, SemiFinal, Final, Won };

struct KnockoutRound {
    WorldCupStage stage;
    const char* scheduleList;
    FlagField reached;
    std::span<const char* const> resultKeys;  // in the order of the schedule's list

    std::size_t matches() const { return resultKeys.size(); }
};

namespace KnockoutRounds {

inline constexpr const char* kResultKeys[] = {"QF1", "QF2", "QF3", "QF4", "SF1", "SF2", "Final"};

inline constexpr KnockoutRound kRounds[] = {
    {WorldCupStage::QuarterFinal, "QuarterFinal", {PreferenceKeys::kIsQuaterFinal}, std::span(kResultKeys).first(4)},
    {WorldCupStage::SemiFinal, "SemiFinal", {PreferenceKeys::kIsSemiFinal}, std::span(kResultKeys).subspan(4, 2)},
    {WorldCupStage::Final, "Final", {PreferenceKeys::kIsFinal}, std::span(kResultKeys).subspan(6, 1)},
};

// The round of a knockout stage, or of its schedule list's name; null for any other.
inline const KnockoutRound* of(WorldCupStage stage) {
    for (const KnockoutRound& round : kRounds)
        if (round.stage == stage) return &round;
    return nullptr;
}
inline const KnockoutRound* ofList(std::string_view scheduleList) {
    for (const KnockoutRound& round : kRounds)
        if (round.scheduleList == scheduleList) return &round;
    return nullptr;
}

}  // namespace KnockoutRounds
