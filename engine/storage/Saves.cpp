/*
 * Keeps the newest bytes of a file in memory until its commit is known to have landed: staged_ has
 * writes not yet handed over, unsaved_ those given to the writer under a rising serial. A commit
 * moves the first into the second and passes on a job; record later clears entries up to the
 * serial that succeeded, or sets retry_. Outcomes from the writer's thread wait there until
 * collect fetches them, so these maps are without a lock and must be used from one thread.
 */
#include "engine/storage/Saves.h"

#include "engine/base/Log.h"
#include "engine/storage/DurableIO.h"

namespace engine {
namespace {

// A name read from a file nobody vouches for, fit for one log line: short, no control bytes.
std::string shownName(std::string name) {
    if (name.size() > 60) name = name.substr(0, 60) + "...";
    // The cast keeps bytes from 0x80 up, negative where char is signed, from being taken for
    // control bytes.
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
    // Outcomes still due belong to the old folder; one arriving after the reset below would set
    // retry_ for the new one.
    settle();
    std::size_t unsaved = staged_.size();
    // A name in both maps counts once: a and b staged with b and c unsaved gives 3.
    for (const auto& [name, file] : unsaved_) unsaved += !staged_.count(name);
    if (unsaved) logLine("saves: " + std::to_string(unsaved) + " unsaved files of " + folder_ + " dropped");
    staged_.clear();
    unsaved_.clear();
    retry_ = false;
    writer_.dropWaitingFiles();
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
    // With the folder "/d/", "/d/a" is held, while "/d/x/a", "/d/.lock" and "/d/" itself are not.
    return !folder_.empty() && path.size() > folder_.size() && path.compare(0, folder_.size(), folder_) == 0 &&
           path.find('/', folder_.size()) == std::string::npos && path[folder_.size()] != '.';
}

bool Saves::write(const std::string& path, std::string bytes) {
    // nameOf cuts the folder's length off unchecked, so the path must be one that holds() accepts.
    staged_[nameOf(path)] = std::move(bytes);
    return batchDepth_ > 0 || commit();
}

const std::string* Saves::staged(const std::string& path) const {
    if (!holds(path)) return nullptr;
    const std::string name = nameOf(path);
    // staged_ is asked first because its bytes are newer. The pointer goes stale once the entry is
    // replaced, handed over or cleared.
    if (auto it = staged_.find(name); it != staged_.end()) return &it->second;
    auto it = unsaved_.find(name);
    return it == unsaved_.end() ? nullptr : &it->second.bytes;
}

Saves::Batch::Batch() { ++instance().batchDepth_; }

Saves::Batch::~Batch() {
    Saves& saves = instance();
    if (--saves.batchDepth_ == 0 && saves.hasWork()) saves.commit();
}

bool Saves::commit() {
    collect();
    // What failed goes again with the next commit; on its own only once the writer is free, so
    // a disk that stays full is not asked every frame while it answers.
    if (staged_.empty() && !(retry_ && writer_.idle())) return !retry_;
    SaveWriter::Job job;
    job.serial = ++handedOver_;
    job.folder = folder_;
    job.generation = generation_;
    // Rewriting an entry raises its serial: a file in commits 3 and 4 stays readable after 3
    // succeeds, until 4 does.
    for (const auto& [name, bytes] : staged_) unsaved_[name] = {bytes, job.serial};
    job.files = std::move(staged_);
    staged_.clear();
    // A retry may hand over a job with no files, since the writer adds those it held back.
    retry_ = false;
    if (writer_.hasThread()) {
        writer_.queue(std::move(job));
        return true;
    }
    const SaveWriter::Outcome outcome = writer_.makeNow(std::move(job));
    record(outcome);
    return outcome.ok;
}

void Saves::finishWriting() {
    writer_.stopThread();
    collect();
    // With the thread gone, this attempt runs inline and its outcome is recorded before returning.
    if (retry_) commit();
}

void Saves::collect() {
    for (const SaveWriter::Outcome& outcome : writer_.takeOutcomes()) record(outcome);
}

void Saves::settle() {
    writer_.waitUntilIdle();
    collect();
}

void Saves::record(const SaveWriter::Outcome& outcome) {
    if (!outcome.ok) {
        // The writer keeps the files for the next commit; they stay readable here until then.
        retry_ = true;
        fail(outcome.failure.what, durable::reasonFor(outcome.failure.error));
        return;
    }
    // Everything handed over up to this commit is on disk (what failed before went with it).
    for (auto it = unsaved_.begin(); it != unsaved_.end();)
        it = it->second.serial <= outcome.serial ? unsaved_.erase(it) : std::next(it);
    // If 3 fails with 4 and 5 already queued, a success of 4 leaves retry_ set; that of 5 clears
    // it.
    if (outcome.serial == handedOver_) retry_ = false;
    lastFailure_.clear();
}

bool Saves::restorePrevious() {
    // The previous generation on disk is the one of the last commit handed over.
    settle();
    SaveWriter::Job job;
    job.folder = folder_;
    job.restore = true;
    for (const std::string& name : generation_) {
        std::optional<std::string> bytes = durable::readWhole(previousFolder() + name);
        if (!bytes) return false;  // not a whole generation
        job.files[name] = std::move(*bytes);
    }
    if (job.files.empty()) return false;
    // Dropped only after the whole generation was read, so the failures above lose nothing. Left
    // in place, these bytes would hide the restored files from readers.
    staged_.clear();
    unsaved_.clear();
    retry_ = false;
    job.serial = ++handedOver_;
    // Allowed even with a thread running, because settle left its queue empty. A failed restore
    // leaves retry_ unset, as the writer does not hold on to its files.
    const SaveWriter::Outcome outcome = writer_.makeNow(std::move(job));
    if (outcome.ok)
        lastFailure_.clear();
    else
        fail(outcome.failure.what, durable::reasonFor(outcome.failure.error));
    return outcome.ok;
}

void Saves::reportCarryFailure(const std::string& what, const std::string& reason) { fail(what, reason); }

void Saves::fail(const std::string& what, const std::string& reason) {
    lastFailure_ = what + " (" + reason + ")";
    // Later failures renew lastFailure_ alone; a success in between does not bring the log line or
    // notice back.
    if (!failedThisSession_) {
        failedThisSession_ = true;
        logLine("saves: cannot save in " + folder_ + ": " + lastFailure_ +
                "; what was saved before is kept, and the game tries again at the next save");
        notices_.push_back("Progress cannot be saved: " + reason);
    }
}

std::optional<std::string> Saves::takeNotice() {
    collect();
    if (notices_.empty()) return std::nullopt;
    std::string notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

void Saves::resetForTesting() {
    settle();
    staged_.clear();
    unsaved_.clear();
    retry_ = false;
    writer_.dropWaitingFiles();
    lastFailure_.clear();
    failedThisSession_ = false;
    notices_.clear();
    // The writer is idle since settle, so no commit is calling the hook being replaced.
    writer_.setStageHook(nullptr);
}

}  // namespace engine
