// BalanceModel: how hard the registered "bowling" document makes the game for a person. It plays
// innings by the game's own rules (the planner's mix for a strength level, the shot table with
// its window order and bounds, the late rule, the needle's sweep over the dial's bands) for a
// model person whose touches scatter around an aim, a touch counting at its own moment:
//  - batting, one aim per difficulty (seconds after the release), the best for that person:
//    most runs, a wicket counting as 25 runs lost; the touch falls at aim + a Gaussian error;
//  - bowling, a needle offset to stop at for every kind of ball, ball of the innings and wickets
//    still to take: the one that gives away the fewest runs over the rest of the innings (a
//    wicket is worth what it saves: the runs of the balls the side no longer bats); the touch
//    falls at the moment the needle passes the offset + an error.
// The model is deterministic for a seed. The balance tool prints its tables, a data test holds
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
    static constexpr int kWickets = 10;
    static constexpr int kInningsBalls = 30;  // five overs
    // What a wicket is worth to a batting person choosing an aim, in runs.
    static constexpr double kWicketRuns = 25.0;
    // The dial bar's width in points, and the step between the needle offsets a bowler may aim at.
    static constexpr double kDialWidth = 840.0;
    static constexpr double kAimStep = 2.0;

    struct Person {
        std::string name;
        double batSigma;   // seconds
        double bowlSigma;  // seconds
        // A person of this steadiness (0 to 1): strokes scatter by 90 ms x (1 - skill) +
        // 15 ms x skill, needle stops by 0.8 of that.
        static Person ofSkill(double skill);
    };
    static const Person kNovice, kAverage, kExpert;  // skill 0.15, 0.5, 0.9

    // One person's aims for a match at one strength level.
    struct Tactics {
        std::array<double, kDifficulties> aim{};  // batting: the shot time to touch at
        int inningsBalls = kInningsBalls;
        // Bowling: the needle offset to stop at, by difficulty, balls left and wickets in hand.
        std::vector<float> needle;
        float needleAim(int difficulty, int ballsLeft, int wicketsInHand) const;
    };

    // Every count is a total over the innings played.
    struct Tally {
        int innings = 0;
        int balls = 0, runs = 0, wickets = 0, allOut = 0;
        std::array<int, 11> results{};  // by BallResult
        std::array<int, kDifficulties> ballsOf{}, runsOf{};
        std::vector<int> ballsToAllOut;  // of each innings that ended all out
        double perInnings(int count) const { return innings ? double(count) / innings : 0.0; }
        int count(BallResult r) const { return results[std::size_t(r)]; }
        double share(int n) const { return balls ? double(n) / balls : 0.0; }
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
    // The planner's share of Easy, Medium and Difficult deliveries at a strength level, its coin
    // taken either way.
    static std::array<double, kDifficulties> deliveryMix(int level);

    Tactics tacticsFor(const Person& person, int level, int inningsBalls = kInningsBalls) const;

    // The result of a stroke touched `touch` seconds after the ball's release; a touch after
    // "oneTime1" only swings, and the ball goes on to the stumps.
    static BallResult battingResult(const Bowling& delivery, double touch);
    // The result of a needle stopped `offset` points from the dial's left end (null below 0 and
    // from 840 on: the previous ball's shot time is kept then).
    static BallResult bowlingResult(const Bowling& delivery, double offset);
    // Where the needle is, in points from the dial's left end, `seconds` after it starts from
    // the centre of a bar `width` points wide towards the right end.
    static double needleOffset(const Bowling& delivery, double seconds, double width = kDialWidth);
    // The first moment from the release to the ball's arrival at the stumps, scanned every
    // 0.1 ms, that no window holds (a stroke there would be missed); negative when there is none.
    static double firstGap(const Bowling& delivery);

    // `matches` five-over matches (the person bats one innings and bowls the other, from one
    // plan, the match won when the full batting innings beats the full bowling one) against a
    // side of strength `level`, with the tactics for that level or the ones given.
    Case play(const Person& person, int level, int matches, std::uint64_t seed) const;
    Case play(const Person& person, const Tactics& tactics, int level, int matches, std::uint64_t seed) const;

    // The strengths a quick match is played at, each as likely as the others: every national
    // side's bowling (the player batting first) and batting (bowling first), from the documents
    // "about" and "team" registered.
    static std::vector<int> quickMatchLevels();
    // A quick match of each strength of quickMatchLevels(), `matches` times; one case a level.
    std::vector<Case> playQuickMatches(const Person& person, int matches, std::uint64_t seed) const;
    // The cases added up, or those of the levels in [lowest, highest].
    static Case together(const std::vector<Case>& cases, int lowest = 0, int highest = 1000);

    const Bowling& delivery(int difficulty, int index) const { return *entries[difficulty][index].delivery; }

private:
    // Outcome probabilities, by BallResult.
    using Chances = std::array<double, 11>;
    // The moments from the release up to `until` (seconds) that give one result to a stroke.
    struct Stretch {
        BallResult result;
        double until;
    };
    struct Entry {
        std::shared_ptr<Bowling> delivery;
        std::vector<BallResult> byMoment;  // a stroke at each 0.1 ms from the release
        std::vector<Stretch> stretches;    // the same, run by run
        std::vector<BallResult> byOffset;  // the needle stopped in each half point of the dial
    };
    Chances battingChances(const Entry& entry, double aim, double sigma) const;
    Chances bowlingChances(const Entry& entry, double aim, double sigma) const;
    const Entry& entryOf(const Bowling& delivery) const;

    std::array<std::array<Entry, kEntries>, kDifficulties> entries;
};
