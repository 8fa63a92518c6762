/*
 * Brings the career folder to a state the game can read before the registry loads from it. Shipped
 * copies are installed or refreshed, then the folder is read into one snapshot and checked. When
 * faults are found, the damaged files are moved aside, rollBack tries the previous generation, and
 * mend repairs what is there only if that fails. The snapshot, the report and the earlier
 * preferences are taken before any file is moved, so the later steps still know what the damaged
 * files held.
 */
#include "data/CareerStart.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/T20Career.h"
#include "career/WorldCupCareer.h"
#include "data/CareerCheck.h"
#include "data/CareerReset.h"
#include "data/GameDocuments.h"
#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "data/ShippedDocument.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/plist/PlistIO.h"
#include "engine/storage/Saves.h"

using engine::Files;
using engine::Preferences;

namespace {

// One document is enough. With only Team.plist present this is true, so prepare installs nothing
// wholesale and leaves the other four to the refresh, the check and the repair.
bool anyDocumentIn(const std::string& folder) {
    for (const GameDocument& doc : kGameDocuments)
        if (Files::instance().exists(folder + doc.file)) return true;
    return false;
}

void installShipped() {
    Files& files = Files::instance();
    for (const GameDocument& doc : kGameDocuments) {
        std::string why;
        if (std::optional<engine::PlistDict> shipped = ShippedDocument::read(doc, why))
            files.writeDictionary(*shipped, files.writablePath() + doc.file);
        else
            engine::logLine(std::string("career: the shipped ") + doc.file + " " + why + "; it is not installed");
    }
}

// What was wrong with each damaged file, for the player: "Team.plist was damaged and kept as
// Team.plist.corrupt".
struct Damage {
    // File names for mend, which replaces only the documents listed here; told is wording for the
    // player.
    std::set<std::string> files;
    std::vector<std::string> told;
};

// One line per damaged file: the first thing wrong with it, and how many more there are.
Damage reportFaults(const CareerCheck::Report& report) {
    // Faults are grouped because a file can have several but can be moved aside only once. Three
    // faults in Team.plist give one line with the first fault's text and "(and 2 more)".
    std::map<std::string, std::vector<std::string>> byFile;
    for (const CareerCheck::Fault& fault : report.faults) byFile[fault.file].push_back(fault.what);
    Damage damage;
    for (const auto& [file, whats] : byFile) {
        std::string line = "career: " + file + ": " + whats.front();
        if (whats.size() > 1) line += " (and " + std::to_string(whats.size() - 1) + " more)";
        const std::string path = Files::instance().writablePath() + file;
        std::string aside;
        if (Files::instance().exists(path)) {
            // An empty result means the file could not be moved. It is then still at its path, so
            // the test further down says "was damaged" and not "was missing".
            aside = Files::instance().keepAside(path);
            if (!aside.empty()) line += "; kept aside as " + std::filesystem::path(aside).filename().string();
        } else if (file == CareerCheck::kPreferencesFile) {
            aside = Preferences::instance().keptAside();  // moved when it was opened
        }
        engine::logLine(line);
        damage.files.insert(file);
        if (!aside.empty())
            damage.told.push_back(file + " was damaged and kept as " +
                                  std::filesystem::path(aside).filename().string());
        else
            damage.told.push_back(file + (Files::instance().exists(path) ? " was damaged" : " was missing"));
    }
    return damage;
}

// Told once on screen, a line for each file so that it fits: a career that went back, or what
// had to start again.
std::string noticeFor(const Damage& damage, bool restored, const CareerCheck::Report& report) {
    using Part = CareerCheck::Part;
    std::string notice = restored ? "Your career was restored from the last good save:"
                                  : "Your career could not be restored from a good save:";
    for (const std::string& told : damage.told) notice += "\n" + told;
    // A restored career came back whole, so the list of what starts again applies only after mend.
    if (restored) return notice;
    std::vector<std::string> lost;
    if (report.damages(Part::WorldCup)) lost.push_back("the World Cup starts again");
    if (report.damages(Part::T20)) lost.push_back("the T20 league starts again");
    if (report.damages(Part::Statistics)) lost.push_back("the damaged statistics were mended");
    if (report.damages(Part::Settings)) lost.push_back("the damaged settings are back to their defaults");
    // With the World Cup and the settings damaged, this adds a new line reading "so the World Cup
    // starts again, the damaged settings are back to their defaults".
    for (std::size_t i = 0; i < lost.size(); ++i) notice += (i == 0 ? "\nso " : ", ") + lost[i];
    return notice;
}

// The shipped data documents that can be read, by file name.
std::map<std::string, engine::PlistDict> shippedData() {
    // A document whose shipped copy cannot be read is left out of the map, so both callers leave
    // their own copy of it alone.
    std::map<std::string, engine::PlistDict> documents;
    for (const GameDocument& doc : kShippedDataDocuments) {
        std::string why;
        if (std::optional<engine::PlistDict> shipped = ShippedDocument::read(doc, why))
            documents.emplace(doc.file, std::move(*shipped));
        else
            engine::logLine(std::string("career: the shipped ") + doc.file + " " + why +
                            "; the copy in the folder stays");
    }
    return documents;
}

// Brings the folder's copy of each shipped data document to the shipped one where they differ
// (one from an earlier version, a damaged one, none), saved with the rest of the launch.
void refreshShippedData() {
    Files& files = Files::instance();
    for (const auto& [file, shipped] : shippedData()) {
        const std::string path = files.writablePath() + file;
        // Holds for a file that does not exist; the branches below replace it otherwise. Equal
        // contents skip the write, so an up-to-date folder is only read.
        std::string why = "was missing";
        if (files.exists(path)) {
            const engine::PlistReadResult copy = engine::readPlistFile(path);
            if (!copy.ok || !copy.root.dict())
                why = "could not be read";
            else if (*copy.root.dict() == shipped)
                continue;
            else
                why = "differed from the shipped one";
        }
        if (files.writeDictionary(shipped, path)) engine::logLine("career: " + file + " " + why + "; refreshed");
    }
}

// Puts back the previous generation whole, and only once it has passed the same check as the
// current career. False sends prepare on to mend.
bool rollBack() {
    engine::Saves& saves = engine::Saves::instance();
    CareerCheck::Career previous = CareerCheck::read(saves.previousFolder(), true);
    // Its shipped data is refreshed once it is back, so the shipped one is what is judged.
    for (auto& [file, shipped] : shippedData()) {
        // The old copy may be recorded as unreadable or as a document, so both records give way to
        // the shipped one.
        previous.unreadable.erase(file);
        previous.documents[file] = std::move(shipped);
    }
    if (!CareerCheck::check(previous).sound() || !saves.restorePrevious()) return false;
    // The preferences were opened from the file that has just been replaced, so they are opened
    // again to take their values from the restored one.
    Preferences::instance().open(Preferences::instance().path());
    engine::logLine("career: went back to the career as it was saved before its last change");
    // The generation was judged with the shipped data in place of its own, so the folder must now
    // be made to match what passed.
    refreshShippedData();
    return true;
}

// No good copy to go back to: mend what is damaged, as the menu's restarts would. `before`:
// the preferences saved before, which may still hold a statistic the career lost.
void mend(const CareerCheck::Career& career, const CareerCheck::Report& report,
          const std::set<std::string>& damagedFiles, const engine::PlistDict& before) {
    using Part = CareerCheck::Part;
    ListManager* registry = ListManager::getInstance();
    // A damaged team document may still hold a sound entry of the T20 franchise.
    const std::string t20 = T20Career::read().franchise();
    for (const GameDocument& doc : kGameDocuments) {
        // Damaged documents are registered here from the shipped copy. The AddPlistData loop below
        // then finds their keys taken and reads files only for the undamaged ones.
        if (!damagedFiles.count(doc.file)) continue;
        std::string why;
        engine::PlistDict shipped = ShippedDocument::read(doc, why).value_or(engine::PlistDict{});
        auto read = career.documents.find(doc.file);
        // The franchise's entry is carried over only if the T20 part is undamaged, a franchise is
        // named and the document was read whole. The key is made a string so that the text is
        // compared, not the pointers.
        if (std::string(doc.key) == kTeamDocument.key && !report.damages(Part::T20) && !t20.empty() &&
            read != career.documents.end() && read->second.count(t20))
            shipped[t20] = read->second.at(t20);
        registry->resetMap(shipped, doc.key);
    }
    for (const GameDocument& doc : kGameDocuments) registry->AddPlistData(doc.file, doc.key);

    Preferences& prefs = Preferences::instance();
    // Closed before the World Cup reset, because resetData reads the T20 career and puts its
    // franchise back; a damaged one must not be carried over.
    if (report.damages(Part::T20)) {
        T20Career::close();
        engine::logLine("career: the T20 career starts again");
    }
    if (report.damages(Part::WorldCup)) {
        CareerReset::resetData();
        engine::logLine("career: the World Cup starts again" +
                        std::string(report.damages(Part::T20) ? "" : "; the T20 career is kept") +
                        (report.damages(Part::Statistics) ? "" : "; the statistics are kept"));
    }
    // A damaged setting or statistic goes back to what an absent key reads as.
    for (const CareerCheck::Fault& fault : report.faults) {
        if (fault.key.empty()) continue;
        if (fault.part == Part::Statistics) {
            auto kept = before.find(fault.key);
            // Lost means absent now but present in the earlier preferences. If those hold 12 and
            // the key is gone, 12 is written back; if the key is present with a bad value, it
            // becomes 0 even though 12 is known.
            const bool lost = !career.preferences.count(fault.key) && kept != before.end();
            prefs.setInt(fault.key, lost ? kept->second.asInt() : 0);
        }
        if (fault.key == PreferenceKeys::kSound || fault.key == PreferenceKeys::kMusic) prefs.setFloat(fault.key, 1.0f);
        if (fault.key == PreferenceKeys::kVibrate || fault.key == PreferenceKeys::kFirstHelp ||
            fault.key == PreferenceKeys::kTimingHelp)
            prefs.setBool(fault.key, true);
        if (fault.key == PreferenceKeys::kTimingHelpChosen) prefs.setBool(fault.key, false);
    }
}

void endHalfStartedCareers() {
    Preferences& prefs = Preferences::instance();
    if (WorldCupCareer career = WorldCupCareer::read(); career.underWay() && career.myTeam().empty()) {
        engine::logLine("career: a World Cup was begun but its team never chosen; it counts as no career");
        career.setUnderWay(false);
    }
    if (const T20Career t20 = T20Career::read(); t20.underWay() && t20.franchise().empty()) {
        engine::logLine("career: a T20 league was begun but its team never chosen; it counts as no career");
        // This key runs opposite to the World Cup's under-way mark: true means that no league has
        // begun, the same value a T20 restart leaves.
        prefs.setBool(T20Career::kFirstPlayT20.key, true);
    }
}

}  // namespace

// Built from kGameDocuments, so a document added to that table joins the saved generation as well.
std::vector<std::string> CareerStart::savedSet() {
    std::vector<std::string> names;
    for (const GameDocument& doc : kGameDocuments) names.push_back(doc.file);
    names.push_back(CareerCheck::kPreferencesFile);
    return names;
}

void CareerStart::prepare() {
    const std::string folder = Files::instance().writablePath();
    // Comes before any use of previousFolder or restorePrevious, since this list says which files
    // make up a generation.
    engine::Saves::instance().setGeneration(savedSet());

    // Must be decided before installShipped, which would make the folder look like a later start.
    // The answer also settles whether preferences are required and whether there are earlier
    // statistics to compare.
    const bool firstStart = !anyDocumentIn(folder);
    if (firstStart) installShipped();
    refreshShippedData();

    const CareerCheck::Career career = CareerCheck::read(folder, !firstStart);
    CareerCheck::Report report = CareerCheck::check(career);
    engine::PlistDict before;
    if (!firstStart) {
        engine::PlistReadResult read =
            engine::readPlistFile(engine::Saves::instance().previousFolder() + CareerCheck::kPreferencesFile);
        // If the earlier preferences cannot be read, before stays empty and mend has no old value
        // to give back.
        if (read.ok && read.root.dict()) before = *read.root.dict();
        CareerCheck::checkStatisticsKept(career, before, report);
    }
    ListManager* registry = ListManager::getInstance();
    if (!report.sound()) {
        // Moves the damaged files out of the way first, so that restoring or mending does not
        // write over them.
        const Damage damage = reportFaults(report);
        const bool restored = rollBack();
        if (!restored) mend(career, report, damage.files, before);
        engine::Saves::instance().tellPlayer(noticeFor(damage, restored, report));
    }
    // Registration waits until the files are settled, because the registry keeps the first
    // document it gets under a key. After mend the keys are already taken and this changes
    // nothing.
    for (const GameDocument& doc : kGameDocuments) registry->AddPlistData(doc.file, doc.key);
    endHalfStartedCareers();
    Preferences::instance().setBool(PreferenceKeys::kIsFirst, false);
}
