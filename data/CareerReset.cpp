/*
 * Both ways of ending a career read it, change the stored state, then read it again so that the
 * caller gets what was really left. The World Cup path overwrites every document, so the T20
 * league is read first and put back last.
 */
#include "data/CareerReset.h"

#include <string>

#include "career/T20Career.h"
#include "career/WorldCupCareer.h"
#include "data/GameDocuments.h"
#include "data/ListManager.h"
#include "data/ShippedDocument.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

using engine::Files;

namespace {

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
    // Writing the file alone would not be enough: the registry keeps a document it already holds,
    // so it is replaced here too.
    ListManager::getInstance()->resetMap(*shipped, document.key);
}

}  // namespace

WorldCupCareer CareerReset::resetData() {
    // The league holds a copy of the franchise's entry from before the reset.
    const T20Career t20 = T20Career::read();

    for (const GameDocument& document : kGameDocuments) reinstallShippedDocument(document);

    WorldCupCareer::read().reset();

    // The franchise's whole pre-reset entry goes back over the shipped one, saved.
    t20.putBack();
    return WorldCupCareer::read();
}

T20Career CareerReset::restartT20() {
    T20Career t20 = T20Career::read();
    // An unknown franchise has no fixture to rewind, so saving is skipped, but the league is still
    // closed.
    if (t20.franchiseKnown()) {
        t20.setNextMatch(0);
        T20Career::saveTeams();
    }
    T20Career::close();
    return T20Career::read();
}
