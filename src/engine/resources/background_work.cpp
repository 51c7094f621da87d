/*
 * Runs jobs on a small pool of threads that take them from one queue guarded by a mutex. Each job
 * becomes a packaged task, so the shared future handed back turns ready when the job ends and
 * carries the exception if it threw. The pool is built at the first call of Run or Threads, and
 * its destructor joins the workers when static objects are destroyed.
 */
#include "engine/resources/background_work.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/processor_features.h"

namespace engine {
namespace {

// Enough to decode a place's pages side by side, few enough to leave the machine's other programs room.
constexpr unsigned MAX_THREADS = 4;

class Pool {
public:
    Pool() {
        LearnProcessorFeatures();  // before any worker can ask at the same time as this thread
        // One thread fewer than the processor reports, from 1 to 4: a count of 8 gives clamp(8, 2,
        // 5) - 1 = 4, and 0, which means unknown, gives 1.
        unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MAX_THREADS + 1) - 1;
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
    }
    ~Pool() {
        {
            std::lock_guard guard(lock);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    std::shared_future<void> Add(std::function<void()> job) {
        std::packaged_task<void()> task(std::move(job));
        std::shared_future<void> done = task.get_future().share();
        {
            std::lock_guard guard(lock);
            jobs.push_back(std::move(task));
        }
        wake.notify_one();
        return done;
    }
    int Size() const { return static_cast<int>(threads.size()); }

private:
    void Serve() {
        for (;;) {
            std::packaged_task<void()> task;
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [this] { return stopping || !jobs.empty(); });
                // Tests the queue and not the flag, so jobs still waiting at shutdown are run
                // before the worker ends.
                if (jobs.empty()) return;
                task = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs with the lock released, so that other workers can take jobs meanwhile and this
            // job can add more without a deadlock.
            task();
        }
    }

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::packaged_task<void()>> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
};

Pool& Shared() {
    static Pool pool;
    return pool;
}

}  // namespace

std::shared_future<void> BackgroundWork::Run(std::function<void()> job) {
    return Shared().Add(std::move(job));
}

int BackgroundWork::Threads() {
    return Shared().Size();
}

}  // namespace engine
