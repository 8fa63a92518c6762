/*
 * Supplies the team carousel with a layout and with the franchises of the league it holds, then
 * starts that league with the chosen one. init() prepares both inputs and leaves the building to
 * TeamCarousel::build(). playClicked() records the choice in the league and passes it on to the
 * fixture picker.
 */
#include "screens/T20.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "screens/ScreenParts.h"
#include "screens/SelectT20Opponent.h"

engine::RefPtr<engine::Scene> T20::scene(T20Career league) { return engine::sceneWithLayer<T20>(std::move(league)); }

bool T20::init() {
    if (!Layer::init()) return false;
    const engine::Size visible = engine::Director::instance().visibleSize();
    const float w = visible.width;
    const float h = visible.height;

    Look look;
    look.background = "iplpanel.jpg";
    look.panelIsFile = true;
    look.panel = {w * 0.489f, h * 0.476f};
    look.picture = {w * 0.389f, h * 0.331f};
    look.flag = {w * 0.0976f, h * 0.376f};
    look.battingBar = {w * 0.257f, h * 0.1208f};
    look.bowlingBar = {w * 0.257f, h * 0.0555f};
    look.previousArrow = {w * 0.117f, h * 0.5f};
    look.nextArrow = {w * 0.882f, h * 0.5f};
    // The buttons start outside the view: at a width of 1280 the back button slides from about x =
    // -300 to 165, and begin from about 1580 to 1115.
    look.backFrom = {w * -0.234f, h * 0.0819f};
    look.backTo = {w * 0.129f, h * 0.081f};
    look.beginFrom = {w * 1.234f, h * 0.081f};
    look.beginTo = {w * 0.871f, h * 0.081f};
    look.previousHalf = {0, h * 0.151f, w * 0.5f, h * 0.651f};
    look.nextHalf = {w * 0.5f, h * 0.151f, w * 0.5f, h * 0.651f};

    const std::vector<T20Career::Franchise>& franchises = league.franchises();
    if (franchises.size() < std::size_t(CareerShape::kT20Franchises))
        engine::logLine(std::string("T20: \"") + T20Career::kFranchiseList + "\" lists " +
                        std::to_string(franchises.size()) + " franchises instead of at least 8");
    Roster teams;
    for (const T20Career::Franchise& franchise : franchises) teams.names.push_back(engine::PlistValue(franchise.name));
    // Stops at the shorter of the two counts: with six franchises, places 6 and 7 get no stems and
    // the carousel falls back to empty ones.
    for (int place = 0; place < CareerShape::kT20Franchises && place < int(franchises.size()); ++place) {
        teams.pictureStems.push_back(franchises[std::size_t(place)].kit);
        teams.flagStems.push_back(franchises[std::size_t(place)].badge);
    }
    return build(look, std::move(teams));
}

void T20::playClicked(engine::Ref*) {
    ScreenParts::playClick();
    // The league must begin before the next scene is made, which takes its own copy and would miss
    // a later change.
    league.begin(chosenTeam());
    engine::Director::instance().replaceScene(SelectT20Opponent::scene(league));
}
