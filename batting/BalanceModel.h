// BalanceModel: how hard the registered "bowling" document makes the game for a person. It plays
// innings by the game's own rules (the planner's mix for a strength level, the shot table with
// its window order and bounds, the late rule, the needle's sweep over the dial's bands, whole
// 1/60 s frames) for a model person whose touches scatter around an aim:
//  - batting, one aim per difficulty (seconds after the release), the best for that person:
//    most runs, a wicket counting as 25 runs lost; the touch falls at aim + a Gaussian error;
//  - bowling, one band per difficulty, the best for that person (fewest runs, a wicket as 25
//    saved); the touch falls at the moment the needle crosses the band's centre + an error.
// The model is deterministic for a seed. The balance tool prints its table, a data test holds
// the shipped document to its targets, and the built-in player aims by the same tactics.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "batting/Bowling.h"
#include "batting/ShotTable.h"

class BalanceModel {
public:
    static constexpr int kDifficulties = 3;  // "Easy", "Medium", "Difficult"
    static constexpr int kEntries = 3;       // the planner picks entries 0 to 2 of each
    static constexpr double kFrame = 1.0 / 60.0;
    // What a wicket is worth to a person choosing an aim, in runs.
    static constexpr double kWicketRuns = 25.0;

    struct Person {
        const char* name;
        double batSigma;   // seconds
        double bowlSigma;  // seconds
    };
    static const Person kNovice, kAverage, kExpert;

    // One person's aims: a shot time to touch at and a band to stop the needle on, by difficulty.
    struct Tactics {
        std::array<double, kDifficulties> aim{};
        std::array<const DialBand*, kDifficulties> band{};
    };

    // Every count is a total over the innings played.
    struct Tally {
        int innings = 0;
        int balls = 0, runs = 0, wickets = 0;
        std::array<int, 11> results{};  // by BallResult
        std::array<int, kDifficulties> ballsOf{}, runsOf{};
        double perInnings(int count) const { return innings ? double(count) / innings : 0.0; }
        int count(BallResult r) const { return results[std::size_t(r)]; }
    };
    struct Case {
        Person person;
        int level = 0;
        Tally batting, bowling;
        int matches = 0, wins = 0, ties = 0;
        double winRate() const { return matches ? double(wins) / matches : 0.0; }
    };

    // The deliveries of the document registered under "bowling".
    BalanceModel();

    static int difficultyIndex(const std::string& difficulty);
    static const char* difficultyName(int index);

    Tactics tacticsFor(double batSigma, double bowlSigma) const;

    // The result of a batting ball touched `touch` seconds after its release: the stroke counts
    // from the frame after the touch, and a touch after "oneTime1" only swings.
    static BallResult battingResult(const Bowling& delivery, double touch);
    // Where the needle is, in points from the dial's left end, `seconds` after it starts from
    // the centre of a bar `width` points wide towards the right end.
    static double needleOffset(const Bowling& delivery, double seconds, double width = 840.0);
    // The first moment the needle started towards the right end is at `offset`, after at least
    // `after` seconds.
    static double needleCrossing(const Bowling& delivery, double offset, double after, double width = 840.0);

    // `matches` five-over matches (the person bats one innings and bowls the other, from one
    // plan, the match won when the full batting innings beats the full bowling one) against a
    // side of strength `level`.
    Case play(const Person& person, int level, int matches, std::uint64_t seed) const;

private:
    struct Entry {
        std::shared_ptr<Bowling> delivery;
        std::vector<BallResult> byFrame;  // a touch in frame k after the release
    };
    double battingValue(const Entry& entry, double aim, double sigma) const;
    double bowlingValue(const Entry& entry, const DialBand& band, double sigma) const;
    const Entry& entryOf(const Bowling& delivery) const;

    std::array<std::array<Entry, kEntries>, kDifficulties> entries;
};
