#include "data/CareerReset.h"

#include <memory>
#include <string>

#include "data/GameDocuments.h"
#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "data/ShippedDocument.h"
#include "data/TeamData.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

using engine::Files;
using engine::Preferences;

namespace {

// The stored T20 franchise's record, with permission to set its next match; null when no T20
// career has a team the document knows.
std::shared_ptr<TeamData> storedT20Team() {
    std::string name = Preferences::instance().getString(PreferenceKeys::kMyTeamT20);
    if (name.empty() || !ListManager::getInstance()->GetPlistData(kTeamDocument.key).count(name)) return nullptr;
    std::shared_ptr<TeamData> team = TeamData::createTeamData(name);
    team->setCurrentMatchStatus(true);
    return team;
}

void reinstallShippedDocument(const GameDocument& document) {
    Files& files = Files::instance();
    std::string why;
    std::optional<engine::PlistDict> shipped = ShippedDocument::read(document, why);
    if (!shipped) {
        engine::logLine(std::string("career reset: the shipped ") + document.file + " " + why +
                        "; the current one is kept");
        return;
    }
    files.writeDictionary(*shipped, files.writablePath() + document.file);
    ListManager::getInstance()->resetMap(*shipped, document.key);
}

}  // namespace

void CareerReset::resetData() {
    // The record holds a copy of the franchise's entry from before the reset.
    std::shared_ptr<TeamData> t20 = storedT20Team();
    int nextMatch = t20 ? t20->getnextMatch() : 0;

    ListManager::getInstance();
    for (const GameDocument& document : kGameDocuments) reinstallShippedDocument(document);

    Preferences& preferences = Preferences::instance();
    for (int n = 1; n <= 5; ++n) preferences.setBool(PreferenceKeys::levelKey(n), false);
    preferences.setBool(PreferenceKeys::kIsQuaterFinal, false);
    preferences.setBool(PreferenceKeys::kIsSemiFinal, false);
    preferences.setBool(PreferenceKeys::kIsFinal, false);
    preferences.setInt(PreferenceKeys::kFirstPlay, 0);
    preferences.setString(PreferenceKeys::kMyTeam, "");

    if (!t20) return;
    // Puts the franchise's whole pre-reset entry back over the shipped one, then saves.
    t20->setNextMatch(nextMatch);
    t20->commite();
}

void CareerReset::restartT20() {
    if (std::shared_ptr<TeamData> t20 = storedT20Team()) {
        t20->setNextMatch(0);
        t20->commite();
    }
    Preferences& preferences = Preferences::instance();
    preferences.setBool(PreferenceKeys::kFirstPlayT20, true);
    preferences.setString(PreferenceKeys::kMyTeamT20, "");
}
