#include "screens/T20.h"

#include "career/CareerShape.h"
#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "screens/ScreenParts.h"
#include "screens/SelectT20Opponent.h"

engine::RefPtr<engine::Scene> T20::scene() { return engine::sceneWithLayer<T20>(); }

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
    look.backFrom = {w * -0.234f, h * 0.0819f};
    look.backTo = {w * 0.129f, h * 0.081f};
    look.beginFrom = {w * 1.234f, h * 0.081f};
    look.beginTo = {w * 0.871f, h * 0.081f};
    look.previousHalf = {0, h * 0.151f, w * 0.5f, h * 0.651f};
    look.nextHalf = {w * 0.5f, h * 0.151f, w * 0.5f, h * 0.651f};

    Roster teams;
    teams.names = engine::Files::instance().readArray("TeamName.plist");
    if (teams.names.size() < std::size_t(CareerShape::kT20Franchises))
        engine::logLine("T20: \"TeamName.plist\" lists " + std::to_string(teams.names.size()) +
                        " franchises instead of at least 8");
    engine::PlistDict entries = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
    for (int place = 0; place < CareerShape::kT20Franchises && place < int(teams.names.size()); ++place) {
        engine::PlistDict entry = entries[teams.names[std::size_t(place)].asString()].asDict();
        teams.pictureStems.push_back(entry["Dress"].asString());
        teams.flagStems.push_back(entry["Flag"].asString());
    }
    return build(look, std::move(teams));
}

void T20::playClicked(engine::Ref*) {
    ScreenParts::playClick();
    const std::string team = chosenTeam();
    auto& prefs = engine::Preferences::instance();
    prefs.setBool(PreferenceKeys::kFirstPlayT20, false);
    prefs.setString(PreferenceKeys::kMyTeamT20, team);
    engine::Director::instance().replaceScene(SelectT20Opponent::scene(team));
}
