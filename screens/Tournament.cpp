/*
 * Fills the team carousel for the World Cup and starts a career from it. init describes the layout
 * in a Look, builds a Roster from the career's nations and hands both to the inherited build;
 * playClicked opens the fixture picker for the chosen team.
 */
#include "screens/Tournament.h"

#include "career/WorldCupCareer.h"
#include "engine/director/Director.h"
#include "screens/ScreenParts.h"
#include "screens/SelectOpponent.h"

engine::RefPtr<engine::Scene> Tournament::scene(WorldCupCareer career) {
    return engine::sceneWithLayer<Tournament>(std::move(career));
}

bool Tournament::init() {
    if (!Layer::init()) return false;

    Look look;
    look.background = "bg.jpg";
    look.panel = {627, 343};
    look.picture = {498, 239};
    look.flag = {125, 271};
    look.battingBar = {329, 87};
    look.bowlingBar = {330, 40};
    look.previousArrow = {150, 360};
    look.nextArrow = {1130, 360};
    look.backFrom = {-300, 59};
    look.backTo = {166, 59};
    look.beginFrom = {1580, 59};
    look.beginTo = {1115, 59};
    // A touch on either half of the panel band steps the carousel; the buttons sit below it.
    look.previousHalf = {0, 109, 640, 469};
    // The halves meet at x = 640, so neither covers the other, and reach from y = 109 up to 109 +
    // 469 = 578.
    look.nextHalf = {640, 109, 640, 469};

    const WorldCupNations& nations = career.nations();
    Roster teams;
    for (const std::string& name : nations.names()) teams.names.push_back(engine::PlistValue(name));
    // One stem names both pictures of a national team.
    teams.pictureStems = nations.flags();
    teams.flagStems = teams.pictureStems;
    return build(look, std::move(teams));
}

void Tournament::playClicked(engine::Ref*) {
    ScreenParts::playClick();
    // Set first, so the career handed on is already under way.
    career.setUnderWay(true);
    engine::Director::instance().replaceScene(SelectOpponent::scene(career, chosenTeam()));
}
