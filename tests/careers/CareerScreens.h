// The career screens in a headless game: the loading scene's work done (documents installed
// in a fresh writable folder and registered, sprite sheets loaded), then helpers to open a
// screen, press its buttons where a player would, and write the results of World Cup matches
// the way the match scene hands them to the competition.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/LoadingScene.h"
#include "competition/Match.h"
#include "data/CareerReset.h"
#include "data/ListManager.h"
#include "data/MatchSchedule.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "testing/HeadlessGame.h"
#include "tests/support/MatchEnding.h"

class CareerScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ListManager::getInstance()->clearForTests();
        LoadingScene::scene();
    }
    void TearDown() override { ListManager::getInstance()->clearForTests(); }

    // Every document back to the shipped one and no World Cup career under way.
    static void freshCareer() { CareerReset::resetData(); }

    // Runs the screen's scene and lets its opening animations finish.
    template <class T>
    T* open(engine::RefPtr<engine::Scene> scene) {
        game.run(std::move(scene));
        game.advance(0.6);
        return game.layer<T>();
    }

    // A tap on the middle of the node, in design points.
    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->contentSize();
        const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
        game.tap(at.x, at.y);
    }

    // The sprite shows the frame of this name.
    static bool shows(const engine::Sprite* sprite, const std::string& frame) {
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::instance().getSpriteFrameByName(frame);
        return sprite && wanted && sprite->isFrameDisplayed(wanted);
    }

    static engine::Preferences& prefs() { return engine::Preferences::instance(); }

    // League fixture `index` (0 to 5) of the team, played to this outcome.
    static void playLeague(const std::string& team, int index, Outcome outcome) {
        prefs().setString(PreferenceKeys::kMyTeam, team);
        std::shared_ptr<Match> match =
            MatchSchedule::createMatchSchedule(team)->getTeamSchedule().at(std::size_t(index));
        match->setIsWcup(true);
        finish(*match, outcome);
    }

    // The team's knockout match of the stage ("QuarterFinal", "SemiFinal", "Final").
    static void playKnockout(const std::string& team, const std::string& stage, Outcome outcome) {
        std::shared_ptr<Match> match = MatchSchedule::createMatchSchedule(team)->getSpecialMatchSchedule(stage);
        match->setIsWcup(true);
        match->setIsQuaterFinal(stage == "QuarterFinal");
        match->setIsSemiFinal(stage == "SemiFinal");
        match->setIsFinal(stage == "Final");
        finish(*match, outcome);
    }

    // Six league wins: the quarter-finals are drawn.
    static void winLeague(const std::string& team) {
        for (int i = 0; i < 6; ++i) playLeague(team, i, Outcome::Win);
    }

    static engine::PlistDict drawn(const std::string& fixture) {
        return ListManager::getInstance()->GetPlistData(kMatchListDocument.key)["Matches"].asDict()[fixture].asDict();
    }

    engine::HeadlessGame game;
};
