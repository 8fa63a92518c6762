// A fresh World Cup career for a test: a new temporary writable folder holding the shipped
// documents, registered as the loading scene registers them, an empty preference store and a
// seeded random source. Helpers play a fixture the way the match scene ends one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "competition/Match.h"
#include "data/ListManager.h"
#include "data/MatchSchedule.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "tests/support/Documents.h"
#include "tests/support/MatchEnding.h"
#include "tests/support/TempFolder.h"

class CareerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = engine::Files::instance();
        files.setResourceRoot(CREASE_RESOURCE_DIR);
        ASSERT_TRUE(files.setWritablePath(folder.path()));
        engine::Preferences::instance().open(files.writablePath() + "preferences.plist");
        ListManager::getInstance()->clearForTests();
        crease_test::installShippedDocuments(files.writablePath());
        engine::seedRandom(7);
    }

    void TearDown() override { engine::Files::instance().setBeforeRenameHookForTesting(nullptr); }

    // The career of this team has begun (the fixture picker stores the team when it opens).
    static void startCareer(const std::string& team) {
        engine::Preferences::instance().setString(PreferenceKeys::kMyTeam, team);
    }

    // The record the fixture picker builds for the team's league fixture `index` (0 to 5).
    static std::shared_ptr<Match> leagueMatch(const std::string& team, int index) {
        auto schedule = MatchSchedule::createMatchSchedule(team);
        std::shared_ptr<Match> match = schedule->getTeamSchedule().at(static_cast<std::size_t>(index));
        match->setIsWcup(true);
        return match;
    }

    // The record the bracket builds for the team's match of the stage ("QuarterFinal",
    // "SemiFinal" or "Final").
    static std::shared_ptr<Match> knockoutMatch(const std::string& team, const std::string& stage) {
        std::shared_ptr<Match> match = MatchSchedule::createMatchSchedule(team)->getSpecialMatchSchedule(stage);
        match->setIsWcup(true);
        match->setIsQuaterFinal(stage == "QuarterFinal");
        match->setIsSemiFinal(stage == "SemiFinal");
        match->setIsFinal(stage == "Final");
        return match;
    }

    static std::shared_ptr<Match> playLeague(const std::string& team, int index, Outcome outcome) {
        std::shared_ptr<Match> match = leagueMatch(team, index);
        finish(*match, outcome);
        return match;
    }

    static engine::PlistDict document(const std::string& key) { return ListManager::getInstance()->GetPlistData(key); }
    static engine::PlistDict resultOf(const std::string& fixture) {
        return document(kMatchListDocument.key)["Matches"].asDict()[fixture].asDict();
    }
    static engine::PlistDict worldCupOf(const std::string& team) {
        return document(kTeamDocument.key)[team].asDict()["World Cup"].asDict();
    }
    static int counter(const std::string& team, const std::string& key) { return worldCupOf(team)[key].asInt(); }
    static bool preference(const char* key) { return engine::Preferences::instance().getBool(key); }

    // The document as it is on disk in the writable folder.
    static engine::PlistDict onDisk(const std::string& file) {
        engine::Files& files = engine::Files::instance();
        return files.readDictionary(files.writablePath() + file);
    }

    crease_test::TempFolder folder{"crease-competition"};
};
