// The worker pool: jobs run in the order handed in; destroying it runs what is queued, unless
// the queue was dropped first, when only the jobs already under way finish.
#include "engine/base/WorkerPool.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

using engine::WorkerPool;

namespace {

// Checks how a pool shuts down while its single worker is held inside the first job, so that the
// jobs behind it are certain to be still queued. That job signals that it has begun and then
// blocks on the gate; the test drops the queue or leaves it, opens the gate, and reads the results
// only after the pool is destroyed.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    void wait() {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers spurious wake-ups and a release that comes before the wait.
        changed.wait(lock, [this] { return open; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
};

TEST(WorkerPool, DroppedJobsNeverRunAndTheirPromisesAreBroken) {
    for (bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "queue dropped" : "queue kept");
        Gate gate;
        std::promise<void> started;
        std::vector<int> ran;
        std::mutex ranMutex;
        std::future<int> last;
        {
            WorkerPool pool(1);
            pool.submit([&] {
                started.set_value();
                gate.wait();
                std::lock_guard<std::mutex> lock(ranMutex);
                ran.push_back(1);
            });
            for (int job : {2, 3})
                pool.submit([&, job] {
                    std::lock_guard<std::mutex> lock(ranMutex);
                    ran.push_back(job);
                });
            auto answer = std::make_shared<std::packaged_task<int()>>([] { return 4; });
            last = answer->get_future();
            pool.submit([answer] { (*answer)(); });
            // Without this wait, the drop could also take job 1 while it is still queued.
            started.get_future().wait();
            if (drop) pool.dropQueued();
            gate.release();
        }
        EXPECT_EQ(ran, drop ? std::vector<int>{1} : (std::vector<int>{1, 2, 3}));
        // Dropping the job destroys its packaged task before it has run, which breaks the promise
        // behind the future.
        if (drop)
            EXPECT_THROW(last.get(), std::future_error) << "a dropped job's result is never made";
        else
            EXPECT_EQ(last.get(), 4);
    }
}

}  // namespace
