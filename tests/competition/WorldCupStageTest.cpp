// The career model follows a World Cup through its stages as the competition plays it: each
// knockout round reached once the round before is won, the player's fixture of it as drawn,
// and the title once the final's result names the player's team.
#include <gtest/gtest.h>

#include "CareerFixture.h"
#include "career/WorldCupCareer.h"

namespace {

class WorldCupStages : public CareerFixture {};

TEST_F(WorldCupStages, EachWonRoundLeadsToTheNextAndTheFinalToTheTitle) {
    const std::string team = "India";
    startCareer(team);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(WorldCupCareer::read().stage(), WorldCupStage::League) << i;
        playLeague(team, i, Outcome::Win);
    }
    for (const KnockoutRound& round : KnockoutRounds::kRounds) {
        SCOPED_TRACE(round.scheduleList);
        const WorldCupCareer career = WorldCupCareer::read();
        EXPECT_EQ(career.stage(), round.stage);
        EXPECT_TRUE(career.inKnockouts());
        EXPECT_TRUE(career.reached(round));
        const std::optional<KnockoutFixture> fixture = career.knockoutFixture(round);
        ASSERT_TRUE(fixture);
        EXPECT_EQ(fixture->teamA, team);
        EXPECT_TRUE(career.results()[fixture->resultKey].between(team));
        // The match the bracket starts is that fixture.
        const std::shared_ptr<Match> match = knockoutMatch(team, round.scheduleList);
        EXPECT_EQ(match->getSpecialMatch(), fixture->resultKey);
        EXPECT_EQ(match->getTeamB()->getEntryKey(), fixture->teamB);
        finish(*match, Outcome::Win);
    }
    EXPECT_EQ(WorldCupCareer::read().stage(), WorldCupStage::Won);
}

}  // namespace
