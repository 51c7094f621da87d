#pragma once
#include <string_view>

namespace engine {
class Node;
}

/// The game's own log lines, kept but not printed unless the build shows its log (ClientConfig::showLog). What must
/// always be written goes to the engine's log directly.
class Trace {
public:
    Trace() = delete;

    /// `context` names the node that the line is about; it may be null.
    static void Log(std::string_view message, const engine::Node* context = nullptr);
    static void LogWarning(std::string_view message, const engine::Node* context = nullptr);
    static void LogError(std::string_view message, const engine::Node* context = nullptr);
};
