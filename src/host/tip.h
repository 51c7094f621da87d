#pragma once
#include <string>

namespace engine {
class Node;
}

/// A short text bubble that pops up above the middle of the screen, lingers and floats away.
class Tip {
public:
    Tip() = delete;

    static constexpr const char* PATH = "prefabs/ui/scene/tip";
    static constexpr float SHOW_SECONDS = 0.2f;
    static constexpr float STAY_SECONDS = 1.5f;
    static constexpr float LEAVE_SECONDS = 0.5f;
    static constexpr float RISE = 30.0f;     // canvas pixels
    static constexpr float HEIGHT = 236.0f;  // canvas pixels above the middle

    /// The bubble, which destroys itself when it has gone; null without its drawing.
    static engine::Node* Show(const std::string& content);
};
