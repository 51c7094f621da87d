#pragma once
#include <string_view>

namespace engine {
class Node;
}

/// The canvas of the host's panels and bubbles: over every screen and the curtain, kept across scene loads.
class HostCanvas {
public:
    HostCanvas() = delete;

    static constexpr const char* NAME = "HostCanvas";
    static constexpr int SORT_ORDER = 100;

    /// Made on first use.
    static engine::Node* Get();
    /// A copy of a baked screen drawing under `parent`; null (logged) when the drawing is missing.
    static engine::Node* Copy(std::string_view path, engine::Node* parent);
};
