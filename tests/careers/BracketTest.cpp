// The knockout bracket: which slot shows which team at every stage (badge, name, the player's
// ring), the badge names, the match bring-it-on starts, and the ways back.

#include <algorithm>

#include "screens/CrossMatch.h"
#include "screens/GameMenu.h"
#include "screens/TossClass.h"
#include "screens/Tournament.h"
#include "tests/careers/CareerScreens.h"
#include "tests/support/ExpectedWarnings.h"

namespace {

using engine::Vec2;

// Takes a World Cup career to a knockout stage, opens the bracket and compares what it shows with
// the draw. Positions come from the fixed tables at the end of the class, but team names are
// looked up in the match list through drawn(), so the checks follow whichever teams the results
// put there. A career moves on by finishing the match that startMatch() returns; the bracket is
// then opened again to show the new stage. openBracket() reads the career at the moment of the
// call, so preferences and draws must be set before it.
class Bracket : public CareerScreens {
protected:
    CrossMatch* openBracket() { return open<CrossMatch>(CrossMatch::scene(WorldCupCareer::read())); }

    // Finds a slot by its exact position. Null is a useful answer: it shows that the bracket has
    // no team slot there, and shows() treats it as a failed match.
    engine::Sprite* slotAt(Vec2 at) {
        for (const auto& slot : game.layer<CrossMatch>()->view().teamSlots)
            if (slot->position() == at) return slot.get();
        return nullptr;
    }

    // A place on the screen and the team that belongs in it, given as a fixture of the match list
    // and one of its two sides.
    struct Slot {
        Vec2 at;
        const char* fixture;
        const char* side;
    };
    // Each slot shows its team's badge with the name under it, and the player's team's badges,
    // only they, are ringed.
    void expectSlots(const std::vector<Slot>& slots) {
        CrossMatch* bracket = game.layer<CrossMatch>();
        const std::string mine = prefs().getString(PreferenceKeys::kMyTeam);
        for (const Slot& s : slots) {
            // The expected team is read from the draw at the time of the check, so the same table
            // serves whichever team has won.
            const std::string team = drawn(s.fixture)[s.side].asString();
            ASSERT_FALSE(team.empty()) << s.fixture << " " << s.side;
            const std::string where = std::string(s.fixture) + " " + s.side + " at " + std::to_string(int(s.at.x)) +
                                      "," + std::to_string(int(s.at.y));
            EXPECT_TRUE(shows(slotAt(s.at), CrossMatch::pictureName(team))) << where;
            const auto& names = bracket->view().teamNames;
            EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const auto& name) {
                // The name belongs to the slot only if it stands 54 points below it; the same name
                // elsewhere on the bracket does not count.
                return name->getString() == team && name->position() == Vec2(s.at.x, s.at.y - 54);
            })) << where;
            const auto& marks = bracket->view().playerMarks;
            const bool ringed =
                std::any_of(marks.begin(), marks.end(), [&](const auto& ring) { return ring->position() == s.at; });
            // Compared both ways, so a ring round another team's badge fails just as a missing
            // ring round the player's does.
            EXPECT_EQ(ringed, team == mine) << where;
        }
    }
    // An empty slot still has a sprite with the blank picture, so a place with no slot at all
    // fails this check.
    void expectEmpty(const std::vector<Vec2>& places) {
        for (Vec2 at : places) EXPECT_TRUE(shows(slotAt(at), "tnmbtn.png")) << at.x << "," << at.y;
    }

    // Bring it on: the toss comes up over the bracket with the player's match of the stage.
    std::shared_ptr<Match> startMatch() {
        tapOn(game.layer<CrossMatch>()->view().playButton);
        game.frame();
        TossClass* toss = game.layer<TossClass>();
        // Null tells the caller that no toss came up, which is the expected result when the
        // bracket shows its notice instead.
        if (!toss) return nullptr;
        // Two scenes on the stack mean that the toss was pushed over the bracket and did not
        // replace it.
        EXPECT_EQ(game.director().sceneStackSize(), 2u);
        // This shared pointer keeps the match alive after the director is reset, so the caller can
        // still inspect and finish it.
        std::shared_ptr<Match> match = toss->view().match;
        game.director().reset();
        return match;
    }

    // The left column holds QF1 above QF3 and the right column QF2 above QF4, with team A over
    // team B in each pair.
    const std::vector<Slot> kQuarterFinals = {{{104, 551}, "QF1", "TeamA"},  {{104, 412}, "QF1", "TeamB"},
                                              {{104, 272}, "QF3", "TeamA"},  {{104, 152}, "QF3", "TeamB"},
                                              {{1174, 551}, "QF2", "TeamA"}, {{1174, 412}, "QF2", "TeamB"},
                                              {{1174, 272}, "QF4", "TeamA"}, {{1174, 152}, "QF4", "TeamB"}};
    // The right-hand semi-final is the other way up: team B of SF2 is the upper slot and team A
    // the lower.
    const std::vector<Slot> kSemiFinals = {{{311, 480}, "SF1", "TeamA"},
                                           {{311, 206}, "SF1", "TeamB"},
                                           {{968, 480}, "SF2", "TeamB"},
                                           {{968, 206}, "SF2", "TeamA"}};
    // Team A of the final stands on the right, at x 762, and team B on the left, at x 517.
    const std::vector<Slot> kFinal = {{{762, 334}, "Final", "TeamA"}, {{517, 334}, "Final", "TeamB"}};
};

TEST(BracketPicture, IsTheLowerCasedNameWithoutSpaces) {
    // Spaces in the team name are dropped, not replaced, while the space before the number in the
    // file name stays.
    const std::pair<const char*, const char*> cases[] = {{"India", "india (2).png"},
                                                         {"South Africa", "southafrica (2).png"},
                                                         {"New Zealand", "newzealand (2).png"},
                                                         {"West Indies", "westindies (2).png"}};
    for (const auto& [team, picture] : cases) EXPECT_EQ(CrossMatch::pictureName(team), picture);
}

TEST_F(Bracket, EachStageShowsItsDrawAndStartsThePlayersMatch) {
    // One team of each group, so the player is team A on either side of the draw.
    for (const char* team : {"India", "South Africa"}) {
        SCOPED_TRACE(team);
        // The second team must not inherit the stages and draws the first one reached.
        freshCareer();
        winLeague(team);
        ASSERT_TRUE(prefs().getBool(PreferenceKeys::kIsQuaterFinal));

        openBracket();
        expectSlots(kQuarterFinals);
        expectEmpty({{311, 480}, {311, 206}, {968, 480}, {968, 206}});
        EXPECT_EQ(slotAt({517, 334}), nullptr) << "the final shows only its empty slots";
        std::shared_ptr<Match> match = startMatch();
        ASSERT_NE(match, nullptr);
        EXPECT_TRUE(match->getIsWcup() && match->getIsQuaterFinal());
        EXPECT_FALSE(match->getIsSemiFinal() || match->getIsFinal());
        // getSpecialMatch() gives the fixture's key in the match list, so the teams of the match
        // can be checked against the draw it came from.
        EXPECT_EQ(drawn(match->getSpecialMatch())["TeamA"].asString(), team);
        EXPECT_EQ(match->getTeamB()->getTeamName(), drawn(match->getSpecialMatch())["TeamB"].asString());

        // Finishing this very match as a win sets the semi-final flag and fills SF1 and SF2. The
        // bracket already open was built from the earlier career, so it is opened again.
        finish(*match, Outcome::Win);
        ASSERT_TRUE(prefs().getBool(PreferenceKeys::kIsSemiFinal));
        openBracket();
        expectSlots(kQuarterFinals);
        expectSlots(kSemiFinals);
        EXPECT_EQ(slotAt({762, 334}), nullptr);
        match = startMatch();
        ASSERT_NE(match, nullptr);
        EXPECT_TRUE(match->getIsSemiFinal());
        EXPECT_FALSE(match->getIsQuaterFinal()) << "the latest stage only";
        EXPECT_EQ(drawn(match->getSpecialMatch())["TeamA"].asString(), team);

        finish(*match, Outcome::Win);
        ASSERT_TRUE(prefs().getBool(PreferenceKeys::kIsFinal));
        openBracket();
        // Earlier rounds stay on show as the career goes on, so the checks add up from stage to
        // stage.
        expectSlots(kQuarterFinals);
        expectSlots(kSemiFinals);
        expectSlots(kFinal);
        match = startMatch();
        ASSERT_NE(match, nullptr);
        EXPECT_TRUE(match->getIsFinal());
        EXPECT_EQ(match->getSpecialMatch(), "Final");
        EXPECT_EQ(drawn("Final")["TeamA"].asString(), team);
        EXPECT_EQ(match->getTeamB()->getTeamName(), drawn("Final")["TeamB"].asString());
        EXPECT_EQ(match->getdaynight(), "Night");
        EXPECT_EQ(match->getOver(), 5);
    }
}

TEST_F(Bracket, WithNoMatchToPlaySaysWhyAndOffersANewWorldCup) {
    crease_test::expectWarning("bracket: no knockout stage reached");
    crease_test::expectWarning("is not drawn in Final");
    // Looks for a button that is on the screen now; the tag alone is not enough, because a node of
    // another type may carry the same one.
    auto noticeButton = [this](int tag) {
        return game.find([&](engine::Node* n) {
            return n->tag() == tag && dynamic_cast<engine::MenuItemImage*>(n) && game.isOnScreen(n);
        });
    };
    winLeague("India");
    // Before any stage: nothing to play.
    prefs().setBool(PreferenceKeys::kIsQuaterFinal, false);
    openBracket();
    EXPECT_EQ(startMatch(), nullptr);
    ASSERT_NE(game.layer<CrossMatch>()->view().notice, nullptr);
    EXPECT_TRUE(game.layer<CrossMatch>()->view().notice->isVisible());

    // A final stage saved before a win past the seeding led to the final: the table's final
    // leaves the player's team out (the fourth of India's group plays the first quarter-final).
    prefs().setBool(PreferenceKeys::kIsQuaterFinal, true);
    // Read while India's career is still the current one, because kMyTeam is switched to this team
    // below.
    const std::string fourth = drawn("QF1")["TeamA"].asString();
    // The semi-finals and the final are drawn with no knockout match finished, so the teams come
    // from the table and not from the player's wins.
    Match::createMatch()->semiFinalTeams();
    Match::createMatch()->finalTeams();
    prefs().setBool(PreferenceKeys::kIsSemiFinal, true);
    prefs().setBool(PreferenceKeys::kIsFinal, true);
    prefs().setString(PreferenceKeys::kMyTeam, fourth);
    openBracket();
    EXPECT_EQ(startMatch(), nullptr);
    CrossMatch* bracket = game.layer<CrossMatch>();
    ASSERT_NE(bracket->view().notice, nullptr);
    EXPECT_TRUE(game.isOnScreen(bracket->view().notice.get()));
    EXPECT_EQ(bracket->view().noticeReason->getString(), fourth + " Is Not In The Final");
    EXPECT_TRUE(game.hasVisibleLabel("Start A New World Cup?"));

    // Cancel closes it, and so do Escape and Enter (a new World Cup takes its own button),
    // leaving the bracket; bring it on opens it again; restart begins a new World Cup.
    tapOn(noticeButton(CrossMatch::kCancel));
    EXPECT_FALSE(bracket->view().notice->isVisible());
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Enter}) {
        // The key pressed in the previous round closed the notice, so each round has to bring it
        // up again.
        EXPECT_EQ(startMatch(), nullptr);
        ASSERT_TRUE(bracket->view().notice->isVisible());
        game.press(key);
        game.frame();
        // The same layer is still there, so the key went to the notice and did not also take the
        // player back to the menu.
        EXPECT_EQ(game.layer<CrossMatch>(), bracket);
        EXPECT_FALSE(bracket->view().notice->isVisible());
        EXPECT_TRUE(prefs().getBool(PreferenceKeys::kIsFinal)) << "the career is kept";
    }
    EXPECT_EQ(startMatch(), nullptr);
    ASSERT_TRUE(bracket->view().notice->isVisible());
    tapOn(noticeButton(CrossMatch::kRestart));
    game.frame();
    EXPECT_NE(game.layer<Tournament>(), nullptr);
    EXPECT_EQ(prefs().getInt(PreferenceKeys::kFirstPlay), 0);
    for (const char* stage : {PreferenceKeys::kIsQuaterFinal, PreferenceKeys::kIsSemiFinal, PreferenceKeys::kIsFinal})
        EXPECT_FALSE(prefs().getBool(stage)) << stage;
    // The restart clears the drawn teams as well as the stage flags, so no old final is left to
    // show.
    EXPECT_EQ(drawn("Final")["TeamA"].asString(), "");
}

TEST_F(Bracket, BackButtonAndBackKeyReturnToTheMenuAtEveryStage) {
    winLeague("England");
    for (const char* stage : {PreferenceKeys::kIsQuaterFinal, PreferenceKeys::kIsSemiFinal}) {
        // The flags add up: in the second round the quarter-final flag is still set, as it is in a
        // career that reached the semi-final by playing.
        prefs().setBool(stage, true);
        // A stage is reached with its draw, as a win there would make it.
        if (stage == PreferenceKeys::kIsSemiFinal) Match::createMatch()->semiFinalTeams();
        for (bool key : {false, true}) {
            openBracket();
            // Cleared after the screen has opened, so that the list below holds only the sounds of
            // leaving it.
            game.clearAudio();
            if (key)
                game.back();
            else
                tapOn(game.layer<CrossMatch>()->view().backButton);
            game.frame();
            EXPECT_NE(game.layer<GameMenu>(), nullptr) << stage << (key ? " key" : " button");
            // Comparing the whole list also catches a click played twice.
            EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
        }
    }
}

}  // namespace
