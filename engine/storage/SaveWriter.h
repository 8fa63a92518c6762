// SaveWriter: makes the commits Saves hands it, one after another in the order they were handed
// in, either at once in the calling thread or, once its thread is started, on a thread of its
// own, so that a frame never waits for the disk: the next commit waits for the one before it,
// never the frame that asked for it.
//
// A commit's files are compared with the disk first (a file that holds those bytes already
// needs no saving), and a commit that fails is not lost: its files go again with the next
// commit, under anything newer, so the disk only ever holds a state the game was in at the end
// of some frame. Putting a previous generation back (a restore) replaces whatever was waiting.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/WorkerPool.h"
#include "engine/storage/CommitJournal.h"

namespace engine {

class SaveWriter {
public:
    struct Job {
        std::uint64_t serial = 0;  // from 1, in the order jobs are handed in
        std::string folder;
        std::map<std::string, std::string> files;  // name in the folder -> its new bytes
        std::vector<std::string> generation;       // the names the previous generation keeps
        bool restore = false;                      // the previous generation put back as it is
    };
    struct Outcome {
        std::uint64_t serial = 0;
        bool ok = true;
        CommitJournal::Failure failure;
    };
    using StageHook = std::function<void(int commit, CommitJournal::Stage)>;

    SaveWriter() = default;
    ~SaveWriter() { stopThread(); }
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Called at each stage of every commit (on the thread that makes it), numbered from 1.
    void setStageHook(StageHook hook) { hook_ = std::move(hook); }

    // Starts the writer's thread, which queue() hands jobs to.
    void startThread();
    // Makes every queued job and ends the thread; later jobs are made at once (makeNow).
    void stopThread();
    bool hasThread() const { return pool_ != nullptr; }

    // Made on the thread after every job before it; its outcome comes from takeOutcomes().
    // Only while the thread runs (without it, makeNow).
    void queue(Job job);
    // Made in the calling thread; only while no queued job is unfinished.
    Outcome makeNow(Job job);
    // The outcomes of queued jobs finished since the last call, in order.
    std::vector<Outcome> takeOutcomes();
    // No queued job is waiting or being made.
    bool idle();
    void waitUntilIdle();

    // The files of a failed commit are forgotten (their folder is no longer saved to).
    void dropWaitingFiles();
    // Commits made, counted as they start.
    int commitCount() const { return commits_; }

private:
    Outcome make(Job job);

    StageHook hook_;
    std::atomic<int> commits_{0};
    // The writer's own: the files of the last commit, when it failed.
    std::map<std::string, std::string> waiting_;

    std::unique_ptr<WorkerPool> pool_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::uint64_t queued_ = 0, made_ = 0;
    std::deque<Outcome> outcomes_;
};

}  // namespace engine
