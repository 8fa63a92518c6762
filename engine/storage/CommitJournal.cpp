#include "engine/storage/CommitJournal.h"

#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>
#include <unistd.h>

#include "engine/storage/DurableIO.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kJournal = ".commit-journal";
constexpr const char* kJournalHeader = "crease save 1";
constexpr const char* kPreviousNew = ".previous.new";
constexpr const char* kPreviousOld = ".previous.old";

std::string temporaryFor(const std::string& name) { return "." + name + ".new"; }

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct Journal {
    bool previous = false;
    std::vector<std::string> files;
};

std::string journalText(const Journal& journal) {
    std::string text = std::string(kJournalHeader) + "\n";
    if (journal.previous) text += "previous\n";
    for (const std::string& name : journal.files) text += "file " + name + "\n";
    return text + "end\n";
}

// A journal counts only when it is whole: a header, known lines, and "end" last.
bool parseJournal(const std::string& text, Journal& journal) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kJournalHeader) return false;
    while (std::getline(in, line)) {
        if (line == "end") return true;
        if (line == "previous")
            journal.previous = true;
        else if (line.rfind("file ", 0) == 0 && line.size() > 5)
            journal.files.push_back(line.substr(5));
        else
            return false;
    }
    return false;
}

void removeQuietly(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
}

// Step 4; each part can be repeated after a crash part-way through it.
bool applyJournal(const std::string& folder, const Journal& journal, const CommitJournal::StageHook& hook,
                  CommitJournal::Failure& failure) {
    std::error_code ec;
    if (journal.previous && fs::exists(folder + kPreviousNew, ec)) {
        removeQuietly(folder + kPreviousOld);
        if (fs::exists(folder + CommitJournal::kPreviousFolder, ec) &&
            ::rename((folder + CommitJournal::kPreviousFolder).c_str(), (folder + kPreviousOld).c_str()) != 0) {
            failure = {errno, "cannot retire the previous generation"};
            return false;
        }
        if (::rename((folder + kPreviousNew).c_str(), (folder + CommitJournal::kPreviousFolder).c_str()) != 0) {
            failure = {errno, "cannot keep the previous generation"};
            return false;
        }
        removeQuietly(folder + kPreviousOld);
    }
    bool first = true;
    for (const std::string& name : journal.files) {
        const std::string temp = folder + temporaryFor(name);
        if (!fs::exists(temp, ec)) continue;  // renamed before the crash
        if (::rename(temp.c_str(), (folder + name).c_str()) != 0) {
            failure = {errno, "cannot put " + name + " in place"};
            return false;
        }
        if (first && hook) hook(CommitJournal::Stage::Renaming);
        first = false;
    }
    durable::syncFolder(folder);
    // A journal that comes back after a crash finds nothing left to do.
    ::unlink((folder + kJournal).c_str());
    return true;
}

// The generation as it is now, in ".previous.new". A file this commit replaces is linked: its
// old contents stay in the previous generation alone once the new file is renamed over it. A
// file the previous generation already holds unchanged is linked from there. Only a file that
// stays live and changed since (in the commit before) is copied, so that an edit of the live
// file in place never reaches its kept copy.
bool buildPrevious(const std::string& folder, const std::vector<std::string>& names,
                   const std::map<std::string, std::string>& replaced, CommitJournal::Failure& failure) {
    const std::string building = folder + kPreviousNew + "/";
    const std::string kept = folder + CommitJournal::kPreviousFolder + "/";
    removeQuietly(building);
    std::error_code ec;
    fs::create_directory(building, ec);
    if (ec) {
        failure = {ec.value(), "cannot make the folder of the previous generation"};
        return false;
    }
    for (const std::string& name : names) {
        std::optional<std::string> now = durable::readWhole(folder + name);
        if (!now) continue;
        if (replaced.count(name) && ::link((folder + name).c_str(), (building + name).c_str()) == 0) continue;
        if (durable::readWhole(kept + name) == now && ::link((kept + name).c_str(), (building + name).c_str()) == 0)
            continue;
        int error = 0;
        if (!durable::writeSynced(building + name, *now, error)) {
            failure = {error, "cannot keep a copy of " + name};
            return false;
        }
    }
    durable::syncFolder(building);
    return true;
}

void dropPrepared(const std::string& folder, const CommitJournal::Plan& plan) {
    for (const auto& [name, bytes] : plan.files) ::unlink((folder + temporaryFor(name)).c_str());
    ::unlink((folder + kJournal + std::string(".new")).c_str());
    removeQuietly(folder + kPreviousNew);
}

}  // namespace

bool CommitJournal::isTemporaryName(const std::string& name) {
    if (name.empty() || name[0] != '.') return false;
    return endsWith(name, ".new") || name == kPreviousOld || name.find(".tmp-") != std::string::npos;
}

bool CommitJournal::commit(const std::string& folder, const Plan& plan, Failure& failure, const StageHook& hook) {
    for (const auto& [name, bytes] : plan.files) {
        int error = 0;
        if (!durable::writeSynced(folder + temporaryFor(name), bytes, error)) {
            failure = {error, "cannot write " + name};
            dropPrepared(folder, plan);
            return false;
        }
    }
    Journal journal;
    journal.previous = !plan.keepPrevious;
    for (const auto& [name, bytes] : plan.files) journal.files.push_back(name);
    if (journal.previous) {
        std::set<std::string> names(plan.generation.begin(), plan.generation.end());
        names.insert(journal.files.begin(), journal.files.end());
        if (!buildPrevious(folder, {names.begin(), names.end()}, plan.files, failure)) {
            dropPrepared(folder, plan);
            return false;
        }
    }
    durable::syncFolder(folder);
    if (hook) hook(Stage::Prepared);

    const std::string journalTemp = folder + kJournal + std::string(".new");
    int error = 0;
    if (!durable::writeSynced(journalTemp, journalText(journal), error) ||
        ::rename(journalTemp.c_str(), (folder + kJournal).c_str()) != 0) {
        failure = {error ? error : errno, "cannot write the save journal"};
        dropPrepared(folder, plan);
        return false;
    }
    durable::syncFolder(folder);
    if (hook) hook(Stage::Journaled);

    if (!applyJournal(folder, journal, hook, failure)) return false;
    if (hook) hook(Stage::Done);
    return true;
}

CommitJournal::Recovery CommitJournal::recover(const std::string& folder) {
    Recovery recovery;
    if (std::optional<std::string> text = durable::readWhole(folder + kJournal)) {
        Journal journal;
        Failure failure;
        if (!parseJournal(*text, journal)) {
            ::unlink((folder + kJournal).c_str());
            recovery.droppedIncompleteJournal = true;
        } else if (applyJournal(folder, journal, {}, failure)) {
            recovery.rolledForward = true;
        } else {
            // The save happened but cannot be put in place now (a read-only folder): everything
            // stays for the next start.
            recovery.unfinished = failure.what + " (" + durable::reasonFor(failure.error) + ")";
            return recovery;
        }
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!isTemporaryName(name)) continue;
        removeQuietly(entry.path());
        ++recovery.straysRemoved;
    }
    if (recovery.straysRemoved) durable::syncFolder(folder);
    return recovery;
}

}  // namespace engine
