#include "engine/storage/SaveWriter.h"

#include "engine/storage/DurableIO.h"

namespace engine {

void SaveWriter::startThread() {
    if (!pool_) pool_ = std::make_unique<WorkerPool>(1);
}

void SaveWriter::stopThread() {
    // The pool makes what is queued before its thread ends.
    pool_.reset();
}

void SaveWriter::queue(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++queued_;
    }
    pool_->submit([this, job = std::move(job)]() mutable {
        Outcome outcome = make(std::move(job));
        // Told under the lock, so a waiter cannot miss it.
        std::lock_guard<std::mutex> lock(mutex_);
        outcomes_.push_back(std::move(outcome));
        ++made_;
        finished_.notify_all();
    });
}

SaveWriter::Outcome SaveWriter::makeNow(Job job) { return make(std::move(job)); }

std::vector<SaveWriter::Outcome> SaveWriter::takeOutcomes() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Outcome> taken(std::make_move_iterator(outcomes_.begin()), std::make_move_iterator(outcomes_.end()));
    outcomes_.clear();
    return taken;
}

bool SaveWriter::idle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return made_ == queued_;
}

void SaveWriter::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return made_ == queued_; });
}

void SaveWriter::dropWaitingFiles() { waiting_.clear(); }

SaveWriter::Outcome SaveWriter::make(Job job) {
    Outcome outcome;
    outcome.serial = job.serial;
    CommitJournal::Plan plan;
    plan.generation = std::move(job.generation);
    plan.keepPrevious = job.restore;
    if (job.restore) {
        waiting_.clear();
        plan.files = std::move(job.files);
    } else {
        // What failed before goes again, under anything newer.
        plan.files = std::move(waiting_);
        waiting_.clear();
        for (auto& [name, bytes] : job.files) plan.files[name] = std::move(bytes);
        // A file staged with the bytes it holds already needs no saving (it is still kept in
        // the previous generation, as one the commit wrote), and a commit that changes nothing
        // is not made.
        for (auto it = plan.files.begin(); it != plan.files.end();) {
            if (durable::readWhole(job.folder + it->first) != it->second) {
                ++it;
                continue;
            }
            plan.generation.push_back(it->first);
            it = plan.files.erase(it);
        }
        if (plan.files.empty()) return outcome;
    }
    const int number = ++commits_;
    CommitJournal::StageHook hook;
    if (hook_) hook = [this, number](CommitJournal::Stage stage) { hook_(number, stage); };
    outcome.ok = CommitJournal::commit(job.folder, plan, outcome.failure, hook);
    if (!outcome.ok && !job.restore) waiting_ = std::move(plan.files);
    return outcome;
}

}  // namespace engine
