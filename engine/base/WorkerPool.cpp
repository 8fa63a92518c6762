/*
 * Runs queued jobs on threads that submit() adds as the backlog grows. One mutex guards the queue,
 * the thread list and the stopping flag, and a condition variable wakes idle workers.
 */
#include "engine/base/WorkerPool.h"

namespace engine {

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::submit(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        // Compares with waiting jobs, not idle threads: with one thread already started, a second
        // one needs two jobs in the queue.
        if (threads_.size() < size_ && threads_.size() < jobs_.size()) threads_.emplace_back([this] { work(); });
    }
    ready_.notify_one();
}

void WorkerPool::dropQueued() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(jobs_);
    }
    // Destroyed outside the lock: a job's captures may take a while to go.
}

void WorkerPool::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked while the job runs, so other workers can take jobs and the job itself may call
        // submit().
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
