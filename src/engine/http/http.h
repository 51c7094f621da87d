#pragma once
#include <memory>

#include "engine/http/network.h"

namespace engine {

/// The network that requests go through. The engine installs one at start, polls it once a frame and removes it at
/// stop.
class Http {
public:
    /// Puts in a network and hands back the one it replaces; nullptr leaves none, so that requests fail at once.
    /// Destroying the returned one fails its unfinished requests.
    static std::unique_ptr<Network> Install(std::unique_ptr<Network> network);
    static Network* Current();
    /// Advances the installed network's requests; never waits.
    static void Poll();
};

}  // namespace engine
