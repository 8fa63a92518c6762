#include "engine/storage/Saves.h"

#include "engine/base/Log.h"
#include "engine/storage/DurableIO.h"

namespace engine {
namespace {

// A name read from a file nobody vouches for, fit for one log line: short, no control bytes.
std::string shownName(std::string name) {
    if (name.size() > 60) name = name.substr(0, 60) + "...";
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return name;
}

}  // namespace

Saves& Saves::instance() {
    static Saves saves;
    return saves;
}

void Saves::setFolder(const std::string& folder) {
    if (folder == folder_) return;
    if (!staged_.empty())
        logLine("saves: " + std::to_string(staged_.size()) + " unsaved files of " + folder_ + " dropped");
    staged_.clear();
    folder_ = folder;
}

CommitJournal::Recovery Saves::recover() {
    CommitJournal::Recovery recovery = CommitJournal::recover(folder_, generation_);
    if (!recovery.foreignName.empty())
        logLine("saves: ignored a save journal in " + folder_ + " that names \"" + shownName(recovery.foreignName) +
                "\", which is not one of the saved files; the files are kept as they are");
    else if (!recovery.unfinished.empty())
        logLine("saves: an interrupted save in " + folder_ + " cannot be finished now: " + recovery.unfinished);
    else if (recovery.rolledForward)
        logLine("saves: finished a save that was interrupted in " + folder_);
    else if (recovery.droppedIncompleteJournal || recovery.straysRemoved)
        logLine("saves: dropped a save that was interrupted before it was complete (" +
                std::to_string(recovery.straysRemoved) +
                " temporary files removed); the files from before it are kept");
    return recovery;
}

bool Saves::holds(const std::string& path) const {
    return !folder_.empty() && path.size() > folder_.size() && path.compare(0, folder_.size(), folder_) == 0 &&
           path.find('/', folder_.size()) == std::string::npos && path[folder_.size()] != '.';
}

bool Saves::write(const std::string& path, std::string bytes) {
    staged_[nameOf(path)] = std::move(bytes);
    return batchDepth_ > 0 || commit();
}

const std::string* Saves::staged(const std::string& path) const {
    if (!holds(path)) return nullptr;
    auto it = staged_.find(nameOf(path));
    return it == staged_.end() ? nullptr : &it->second;
}

Saves::Batch::Batch() { ++instance().batchDepth_; }

Saves::Batch::~Batch() {
    Saves& saves = instance();
    if (--saves.batchDepth_ == 0 && !saves.staged_.empty()) saves.commit();
}

bool Saves::commit() {
    // A file staged with the bytes it holds already needs no saving (it is still kept in the
    // previous generation, as one the commit wrote), and a frame that changed nothing makes no
    // commit.
    CommitJournal::Plan plan;
    plan.generation = generation_;
    for (auto it = staged_.begin(); it != staged_.end();) {
        if (durable::readWhole(folder_ + it->first) != it->second) {
            ++it;
            continue;
        }
        plan.generation.push_back(it->first);
        it = staged_.erase(it);
    }
    if (staged_.empty()) return true;
    plan.files = staged_;
    if (!commitPlan(std::move(plan))) return false;
    staged_.clear();
    return true;
}

bool Saves::restorePrevious() {
    CommitJournal::Plan plan;
    for (const std::string& name : generation_) {
        std::optional<std::string> bytes = durable::readWhole(previousFolder() + name);
        if (!bytes) return false;  // not a whole generation
        plan.files[name] = std::move(*bytes);
    }
    if (plan.files.empty()) return false;
    plan.keepPrevious = true;
    staged_.clear();
    return commitPlan(std::move(plan));
}

bool Saves::commitPlan(CommitJournal::Plan plan) {
    const int number = ++commits_;
    CommitJournal::Failure failure;
    CommitJournal::StageHook hook;
    if (stageHook_) hook = [this, number](CommitJournal::Stage stage) { stageHook_(number, stage); };
    if (CommitJournal::commit(folder_, plan, failure, hook)) {
        lastFailure_.clear();
        return true;
    }
    fail(failure.what, durable::reasonFor(failure.error));
    return false;
}

void Saves::reportCarryFailure(const std::string& what, const std::string& reason) { fail(what, reason); }

void Saves::fail(const std::string& what, const std::string& reason) {
    lastFailure_ = what + " (" + reason + ")";
    if (!failedThisSession_) {
        failedThisSession_ = true;
        logLine("saves: cannot save in " + folder_ + ": " + lastFailure_ +
                "; what was saved before is kept, and the game tries again at the next save");
        notices_.push_back("Progress cannot be saved: " + reason);
    }
}

std::optional<std::string> Saves::takeNotice() {
    if (notices_.empty()) return std::nullopt;
    std::string notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

void Saves::resetForTesting() {
    staged_.clear();
    lastFailure_.clear();
    failedThisSession_ = false;
    notices_.clear();
    stageHook_ = nullptr;
}

}  // namespace engine
