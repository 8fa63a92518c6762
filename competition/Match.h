// The record of one match as it travels from set-up to toss to match scene to result: the two
// sides (side A is always the player's), the conditions, its place in a competition and, once
// played, the result. The league and knockout updates that run on a finished World Cup match
// are operations of this class as well; they live in their own source files of competition/.
//
// Ownership: records are created by createMatch and held by std::shared_ptr, so every screen
// that needs the record (set-up, toss, match scene, result screen, a replay) keeps it alive by
// holding its own shared_ptr. A Match owns its two TeamData records; setTeamA / setTeamB
// replace a side's record, and whoever still holds the old one keeps it. reviewedMatch does
// not own: gameOver is called with the record itself.
#pragma once

#include <memory>
#include <string>

#include "career/WorldCupStage.h"
#include "data/TeamData.h"

class Match {
public:
    // The special-match mark of a T20 league fixture (a World Cup knockout match carries its
    // result key there instead).
    static constexpr const char* kT20LeagueMark = "IPL";
    // Both sides null, strings empty, numbers 0, flags false, reviewedMatch null.
    static std::shared_ptr<Match> createMatch();

    // Each creates a new record for the name (TeamData::createTeamData) and replaces the side's.
    void setTeamA(const std::string& name);
    void setTeamB(const std::string& name);
    std::shared_ptr<TeamData> getTeamA() const { return teamA; }
    std::shared_ptr<TeamData> getTeamB() const { return teamB; }

    // The ground has no getter: the match scene picks its ground from the start time.
    void setVenue(const std::string& v) { venue = v; }
    void setDayNight(const std::string& d) { dayNight = d; }
    std::string getdaynight() const { return dayNight; }
    void setWinnerTeam(const std::string& w) { winnerTeam = w; }
    std::string getWinnerTeam() const { return winnerTeam; }
    void setLooserTeam(const std::string& l) { looserTeam = l; }
    std::string getLooserTeam() const { return looserTeam; }
    void setSpecialMatch(const std::string& s) { specialMatch = s; }
    std::string getSpecialMatch() const { return specialMatch; }

    void setTime(float t) { time = t; }
    float getTime() const { return time; }
    void setOver(int o) { over = o; }
    int getOver() const { return over; }
    void setMatchnum(int n) { matchNum = n; }
    int getMatchNum() const { return matchNum; }
    void setWinBy(int w) { winBy = w; }
    int getWinBy() const { return winBy; }

    void setTossStatus(bool b) { tossStatus = b; }
    bool getTossStatus() const { return tossStatus; }
    void setFirstbat(bool b) { firstbat = b; }
    bool getFirstbat() const { return firstbat; }
    void setIsWcup(bool b) { isWcup = b; }
    bool getIsWcup() const { return isWcup; }
    void setIsFinal(bool b) { isFinal = b; }
    bool getIsFinal() const { return isFinal; }
    void setIsSemiFinal(bool b) { isSemiFinal = b; }
    bool getIsSemiFinal() const { return isSemiFinal; }
    void setIsQuaterFinal(bool b) { isQuaterFinal = b; }
    bool getIsQuaterFinal() const { return isQuaterFinal; }
    // The World Cup round the record is played in, kept in the three flags above: League for
    // a league fixture and for every match outside the World Cup.
    WorldCupStage stage() const;
    void setStage(WorldCupStage stage);
    bool isT20League() const { return specialMatch == kT20LeagueMark; }
    void setIsTie(bool b) { isTie = b; }
    bool getIsTie() const { return isTie; }
    void setIsPractice(bool b) { isPractice = b; }
    bool getIsPractice() const { return isPractice; }
    void setisPlayed(bool b) { isPlayed = b; }
    bool getisPlayed() const { return isPlayed; }
    // T20 league: what this record's latest play added to side A's next-match number (0 or
    // 1), so that a replay of the same record counts the fixture once, as its new result.
    void setT20Counted(int n) { t20Counted = n; }
    int getT20Counted() const { return t20Counted; }
    // The innings of the match just played, for the result screen (kept in memory only).
    struct Innings {
        int runs = 0, wickets = 0, balls = 0;
    };
    void setInnings(Innings a, Innings b) { inningsA = a, inningsB = b; }
    Innings getInningsA() const { return inningsA; }
    Innings getInningsB() const { return inningsB; }

    // World Cup results: records the finished match in the result list and the standings,
    // decides the other fixtures that are due, and draws the next knockout stage after a
    // qualifying win.
    void gameOver(Match* m);
    void arrangpoints();
    void chekFrReplay(int n);
    void pointAI(int n);
    void pointAI(const std::string& key);
    // Knockout draws from the final league standings.
    void quaterFinalTeams();
    void semiFinalTeams();
    void finalTeams();

private:
    Match() = default;

    std::shared_ptr<TeamData> teamA;
    std::shared_ptr<TeamData> teamB;
    std::string venue;
    std::string dayNight;
    std::string winnerTeam;
    std::string looserTeam;
    std::string specialMatch;
    float time = 0.0f;
    int over = 0;
    int matchNum = 0;
    int winBy = 0;
    bool tossStatus = false;
    bool firstbat = false;
    bool isWcup = false;
    bool isFinal = false;
    bool isSemiFinal = false;
    bool isQuaterFinal = false;
    bool isTie = false;
    bool isPractice = false;
    bool isPlayed = false;
    int t20Counted = 0;
    Innings inningsA, inningsB;
    Match* reviewedMatch = nullptr;
};
