// WorkerPool: a few threads that run jobs off the main loop, in the order they were handed
// in. The threads start with the first job; destroying the pool runs the jobs still queued
// and joins the threads, unless they were dropped first (a closing program has no use for
// them).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads) : size_(threads == 0 ? 1 : threads) {}
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(std::function<void()> job);
    // The jobs not yet begun are dropped (destroyed unrun); those under way go on.
    void dropQueued();

private:
    void work();

    const unsigned size_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace engine
