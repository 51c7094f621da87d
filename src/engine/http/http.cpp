/*
 * Holds the one installed network; Install swaps in another and hands ownership of the old one
 * back to the caller.
 */
#include "engine/http/http.h"

namespace engine {
namespace {

std::unique_ptr<Network> installed;  // main thread only

}  // namespace

std::unique_ptr<Network> Http::Install(std::unique_ptr<Network> network) {
    std::swap(installed, network);
    return network;
}

Network* Http::Current() {
    return installed.get();
}

void Http::Poll() {
    if (installed) installed->Poll();
}

}  // namespace engine
