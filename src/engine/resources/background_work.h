#pragma once
#include <functional>
#include <future>

namespace engine {

/// A few threads beside the main one for work that touches neither the scene nor the drawing device (decoding
/// pictures, reading files). Jobs run in the order given, several at once; a job may give further jobs but never
/// waits for one. The threads end with the process, after finishing the jobs already given.
class BackgroundWork {
public:
    static std::shared_future<void> Run(std::function<void()> job);
    /// How many jobs may run at once.
    static int Threads();
};

}  // namespace engine
