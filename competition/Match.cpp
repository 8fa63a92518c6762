/*
 * Creates match records and maps their three knockout flags to and from the single stage that
 * gameOver branches on.
 */
#include "competition/Match.h"

// The constructor is private, so std::make_shared could not call it.
std::shared_ptr<Match> Match::createMatch() { return std::shared_ptr<Match>(new Match()); }

void Match::setTeamA(const std::string& name) { teamA = TeamData::createTeamData(name); }
void Match::setTeamB(const std::string& name) { teamB = TeamData::createTeamData(name); }

WorldCupStage Match::stage() const {
    // A record flagged for more than one round is played in the latest.
    if (isFinal) return WorldCupStage::Final;
    if (isSemiFinal) return WorldCupStage::SemiFinal;
    if (isQuaterFinal) return WorldCupStage::QuarterFinal;
    return WorldCupStage::League;
}

void Match::setStage(WorldCupStage stage) {
    // Each flag is overwritten, so at most one stays set; League clears all three.
    isFinal = stage == WorldCupStage::Final;
    isSemiFinal = stage == WorldCupStage::SemiFinal;
    isQuaterFinal = stage == WorldCupStage::QuarterFinal;
}
