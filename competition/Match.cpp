/*
 * Creates match records, with new because make_shared cannot reach the private constructor, and
 * replaces their sides' teams by name.
 */
#include "competition/Match.h"

std::shared_ptr<Match> Match::createMatch() { return std::shared_ptr<Match>(new Match()); }

void Match::setTeamA(const std::string& name) { teamA = TeamData::createTeamData(name); }
void Match::setTeamB(const std::string& name) { teamB = TeamData::createTeamData(name); }
