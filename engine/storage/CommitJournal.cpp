#include "engine/storage/CommitJournal.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "engine/storage/DurableIO.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kJournal = ".commit-journal";
constexpr const char* kJournalHeader = "crease save 2";
// Written before the files were synced together: everything it names was already on disk.
constexpr const char* kUncheckedJournalHeader = "crease save 1";
constexpr const char* kPreviousNew = ".previous.new";
constexpr const char* kPreviousOld = ".previous.old";

std::string temporaryFor(const std::string& name) { return "." + name + ".new"; }

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// FNV-1a, 64 bits, in hex: enough to tell a file that reached the disk whole from one that did
// not, and the same in every build that reads the journal.
std::string fingerprint(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

struct Entry {
    std::string name;
    std::string fingerprint;  // empty in an unchecked journal
};

struct Journal {
    bool checked = true;
    bool previous = false;
    std::vector<Entry> kept;   // the previous generation, as built in ".previous.new"
    std::vector<Entry> files;  // put in place from ".NAME.new"
};

std::string journalText(const Journal& journal) {
    std::string text = std::string(kJournalHeader) + "\n";
    if (journal.previous) text += "previous\n";
    for (const Entry& e : journal.kept) text += "keep " + e.name + " " + e.fingerprint + "\n";
    for (const Entry& e : journal.files) text += "file " + e.name + " " + e.fingerprint + "\n";
    return text + "end\n";
}

bool parseEntry(const std::string& rest, bool checked, std::vector<Entry>& into) {
    if (!checked) {
        if (rest.empty()) return false;
        into.push_back({rest, {}});
        return true;
    }
    const std::size_t space = rest.rfind(' ');
    if (space == std::string::npos || space == 0 || rest.size() - space - 1 != 16) return false;
    into.push_back({rest.substr(0, space), rest.substr(space + 1)});
    return true;
}

// A journal counts only when it is whole: a header, known lines, and "end" last.
bool parseJournal(const std::string& text, Journal& journal) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || (line != kJournalHeader && line != kUncheckedJournalHeader)) return false;
    journal.checked = line == kJournalHeader;
    while (std::getline(in, line)) {
        if (line == "end") return true;
        if (line == "previous")
            journal.previous = true;
        else if (line.rfind("file ", 0) == 0 && parseEntry(line.substr(5), journal.checked, journal.files))
            continue;
        else if (journal.checked && line.rfind("keep ", 0) == 0 && parseEntry(line.substr(5), true, journal.kept))
            continue;
        else
            return false;
    }
    return false;
}

// The first name the journal gives that is not a file of the set, or nothing. The set's names
// are plain (Saves holds no other), so a path, "..", or a hidden name is always foreign.
std::optional<std::string> foreignName(const Journal& journal, const std::vector<std::string>& set) {
    for (const std::vector<Entry>* entries : {&journal.files, &journal.kept})
        for (const Entry& e : *entries)
            if (std::find(set.begin(), set.end(), e.name) == set.end()) return e.name;
    return std::nullopt;
}

bool holds(const std::string& path, const std::string& print) {
    std::optional<std::string> bytes = durable::readWhole(path);
    return bytes && fingerprint(*bytes) == print;
}

// `folder` holds exactly the kept files, each as the journal fingerprinted it.
bool holdsExactly(const std::string& folder, const std::vector<Entry>& kept) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    std::size_t count = 0;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) ++count;
    if (ec || count != kept.size()) return false;
    for (const Entry& e : kept)
        if (!holds(folder + "/" + e.name, e.fingerprint)) return false;
    return true;
}

// Everything a checked journal names reached the disk: each new file as its temporary or
// already in place, and the previous generation in ".previous.new" or already ".previous".
bool isWhole(const std::string& folder, const Journal& journal) {
    if (!journal.checked) return true;
    for (const Entry& e : journal.files)
        if (!holds(folder + temporaryFor(e.name), e.fingerprint) && !holds(folder + e.name, e.fingerprint))
            return false;
    return !journal.previous || holdsExactly(folder + kPreviousNew, journal.kept) ||
           holdsExactly(folder + CommitJournal::kPreviousFolder, journal.kept);
}

void removeQuietly(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
}

// Step 4; each part can be repeated after a crash part-way through it. When `check`, only what
// carries the journal's fingerprints is put in place: a temporary or a ".previous.new" of a
// later commit that never got its own journal stays a stray.
bool applyJournal(const std::string& folder, const Journal& journal, bool check, const CommitJournal::StageHook& hook,
                  CommitJournal::Failure& failure) {
    std::error_code ec;
    const bool previousIsOurs = check && journal.checked ? holdsExactly(folder + kPreviousNew, journal.kept)
                                                         : fs::exists(folder + kPreviousNew, ec);
    if (journal.previous && previousIsOurs) {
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
    for (const Entry& e : journal.files) {
        const std::string temp = folder + temporaryFor(e.name);
        if (check && journal.checked ? !holds(temp, e.fingerprint) : !fs::exists(temp, ec)) continue;  // renamed before
        if (::rename(temp.c_str(), (folder + e.name).c_str()) != 0) {
            failure = {errno, "cannot put " + e.name + " in place"};
            return false;
        }
        if (first && hook) hook(CommitJournal::Stage::Renaming);
        first = false;
    }
    // The renames must be on disk before the journal's removal is: were the removal kept and a
    // rename lost, start-up would find the old file and no journal to finish it.
    durable::syncFolder(folder);
    // Not synced: a journal that comes back after a crash finds nothing left to do.
    ::unlink((folder + kJournal).c_str());
    return true;
}

// The generation as it is now, in ".previous.new", its files fingerprinted into `kept`. A file
// this commit replaces is linked: its old contents stay in the previous generation alone once
// the new file is renamed over it. A file the previous generation already holds unchanged is
// linked from there. Only a file that stays live and changed since (in the commit before) is
// copied, so that an edit of the live file in place never reaches its kept copy.
bool buildPrevious(const std::string& folder, const std::vector<std::string>& names,
                   const std::map<std::string, std::string>& replaced, std::vector<Entry>& kept,
                   durable::SyncGroup& group, CommitJournal::Failure& failure) {
    const std::string building = folder + kPreviousNew + "/";
    const std::string previous = folder + CommitJournal::kPreviousFolder + "/";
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
        kept.push_back({name, fingerprint(*now)});
        if (replaced.count(name) && ::link((folder + name).c_str(), (building + name).c_str()) == 0) continue;
        if (durable::readWhole(previous + name) == now &&
            ::link((previous + name).c_str(), (building + name).c_str()) == 0)
            continue;
        int error = 0;
        if (!group.write(building + name, *now, error)) {
            failure = {error, "cannot keep a copy of " + name};
            return false;
        }
    }
    int error = 0;
    if (!group.addFolder(building, error)) {
        failure = {error, "cannot make the folder of the previous generation"};
        return false;
    }
    return true;
}

void dropPrepared(const std::string& folder, const CommitJournal::Plan& plan) {
    for (const auto& [name, bytes] : plan.files) ::unlink((folder + temporaryFor(name)).c_str());
    ::unlink((folder + kJournal).c_str());
    removeQuietly(folder + kPreviousNew);
}

}  // namespace

bool CommitJournal::isTemporaryName(const std::string& name) {
    if (name.empty() || name[0] != '.') return false;
    return endsWith(name, ".new") || name == kPreviousOld || name.find(".tmp-") != std::string::npos;
}

bool CommitJournal::commit(const std::string& folder, const Plan& plan, Failure& failure, const StageHook& hook) {
    // A commit that could not put its files in place goes first: this one writes over its
    // temporaries.
    if (std::optional<std::string> text = durable::readWhole(folder + kJournal)) {
        Journal earlier;
        std::vector<std::string> set = plan.generation;
        for (const auto& [name, bytes] : plan.files) set.push_back(name);
        // A journal of none of these files is no commit of ours; this one's journal replaces it.
        if (parseJournal(*text, earlier) && !foreignName(earlier, set) && isWhole(folder, earlier) &&
            !applyJournal(folder, earlier, true, {}, failure))
            return false;
    }
    Journal journal;
    journal.previous = !plan.keepPrevious;
    {
        // Every file of the commit, its journal and both folders are synced once, together. The
        // new files and the kept copies must reach the disk for the save to be worth anything;
        // the journal is what makes it count; the folders keep their names (the temporaries,
        // the journal, ".previous.new" and what it links).
        durable::SyncGroup group;
        for (const auto& [name, bytes] : plan.files) {
            int error = 0;
            if (!group.write(folder + temporaryFor(name), bytes, error)) {
                failure = {error, "cannot write " + name};
                dropPrepared(folder, plan);
                return false;
            }
            journal.files.push_back({name, fingerprint(bytes)});
        }
        if (journal.previous) {
            std::set<std::string> names(plan.generation.begin(), plan.generation.end());
            for (const auto& [name, bytes] : plan.files) names.insert(name);
            if (!buildPrevious(folder, {names.begin(), names.end()}, plan.files, journal.kept, group, failure)) {
                dropPrepared(folder, plan);
                return false;
            }
        }
        if (hook) hook(Stage::Prepared);

        int error = 0;
        if (!group.write(folder + kJournal, journalText(journal), error) || !group.addFolder(folder, error)) {
            failure = {error, "cannot write the save journal"};
            dropPrepared(folder, plan);
            return false;
        }
        if (!group.sync(error)) {
            failure = {error, "cannot make the save last"};
            dropPrepared(folder, plan);
            return false;
        }
    }
    if (hook) hook(Stage::Journaled);

    if (!applyJournal(folder, journal, false, hook, failure)) return false;
    if (hook) hook(Stage::Done);
    return true;
}

CommitJournal::Recovery CommitJournal::recover(const std::string& folder, const std::vector<std::string>& set) {
    Recovery recovery;
    if (std::optional<std::string> text = durable::readWhole(folder + kJournal)) {
        Journal journal;
        Failure failure;
        std::optional<std::string> foreign;
        if (!parseJournal(*text, journal)) {
            ::unlink((folder + kJournal).c_str());
            recovery.droppedIncompleteJournal = true;
        } else if ((foreign = foreignName(journal, set))) {
            ::unlink((folder + kJournal).c_str());
            recovery.foreignName = *foreign;
        } else if (!isWhole(folder, journal)) {
            // Cut off while its files were still being synced: the save never happened.
            ::unlink((folder + kJournal).c_str());
            recovery.droppedIncompleteJournal = true;
        } else if (applyJournal(folder, journal, true, {}, failure)) {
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
    // So that what was dropped stays dropped: after a power cut it would only be found and
    // dropped again, but a start-up that has tidied the folder should not have to.
    if (recovery.straysRemoved) durable::syncFolder(folder);
    return recovery;
}

}  // namespace engine
