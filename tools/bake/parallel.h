#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace bake {

/// The most threads a step of the bake keeps busy at once.
constexpr unsigned MAX_BAKE_WORKERS = 8;

/// Threads for a step whose jobs each keep `threadsPerJob` processors busy, within what the machine has.
inline unsigned BakeWorkers(unsigned threadsPerJob = 1) {
    return std::clamp(std::thread::hardware_concurrency() / threadsPerJob, 1u, MAX_BAKE_WORKERS);
}

/// Calls `job(i)` once for every i below `count`, spread over up to `workers` threads, and returns when all are done.
/// Each job must touch only what is its own; the caller gathers the results in order afterwards.
template <class Job>
void ForEachInParallel(size_t count, unsigned workers, const Job& job) {
    std::atomic<size_t> next = 0;
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < std::min<size_t>(workers, count); ++w) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();
}

}  // namespace bake
