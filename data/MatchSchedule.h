// One team's view of the World Cup's draw (WorldCupDraw): its pool, its six league fixtures
// (turned into Match records), and its knockout fixtures. The league fixtures are copied when
// the view is made; the knockout operations read and write the registered document.
//
// Ownership: views are created by createMatchSchedule and held by std::shared_ptr. The Match
// records a view builds are shared: the view keeps its list, the caller keeps what it needs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "career/WorldCupFixture.h"

class Match;

class MatchSchedule {
public:
    // An empty view, bound to the team's schedule entry when the name is not empty.
    static std::shared_ptr<MatchSchedule> createMatchSchedule(const std::string& name);
    // Finds the team in pool "A", else in pool "B" (names compare exactly); a team in neither
    // has no pool and no fixtures.
    void initialise(const std::string& name);

    std::string getTeamPool() const { return teamPool; }

    // League fixture i of the team (0 to 5), each value kept in its field as it is read; an
    // index without a fixture reads as "" or 0.
    std::string getOppositeName(int i);
    std::string getMatchVenue(int i);
    std::string getMatchDate(int i);
    float getMatchTime(int i);
    int getMatchNo(int i);
    // "Day" for a start before 12.0, "Night" from 12.0 on.
    std::string getDayNight(int i);

    // A 5-over Match record per league fixture, in playing order, appended to the view's own
    // list; returns the whole list (a second call returns both sets).
    std::vector<std::shared_ptr<Match>> getTeamSchedule();

    // The team's index into the stage's knockout list ("QuarterFinal", "SemiFinal", "Final").
    int getSpecialMatchNum(const std::string& key) const;
    // The two writes below change nothing (and log) for a team in neither pool.
    // Sets that index in the registered document (creating the key); writes no file.
    void setSpecialMatchNum(const std::string& key, int n);
    // A new 5-over night Match for the team's knockout fixture of the stage.
    std::shared_ptr<Match> getSpecialMatchSchedule(const std::string& key) const;
    // Writes this team as "TeamA" and the opponent as "TeamB" into the team's entry of the
    // stage's list in the registered document; writes no file.
    void setSpecialMatch(const std::string& key, const std::string& opponent);
    // Saves the registered "schedule" document to "Schedule.plist" in the writable folder.
    static void onCommite();

private:
    MatchSchedule() = default;
    LeagueFixture fixtureAt(int i) const;

    float matchTime = 0.0f;
    std::string oppositeName;
    std::string matchVenue;
    std::string teamPool;
    std::string matchDate;
    std::string dayNight;
    std::string teamName;
    std::vector<LeagueFixture> fixtures;
    std::vector<std::shared_ptr<Match>> teamMatches;
    int matchNo = 0;
};
