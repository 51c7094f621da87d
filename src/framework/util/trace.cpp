/*
 * Three severities share one helper, which hands the engine's log a silenced flag taken from the
 * client configuration.
 */
#include "framework/util/trace.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/node.h"
#include "framework/client/client_config.h"

namespace {

void Write(engine::LogLevel level, std::string_view message, const engine::Node* context) {
    bool silenced = !ClientConfig::showLog;
    // A message "saved" about a node named "Town" is written as "saved (Town)"; with a null
    // context it goes through unchanged.
    if (context)
        engine::Log::Write(level, fmt::format("{} ({})", message, context->Name()), silenced);
    else
        engine::Log::Write(level, message, silenced);
}

}  // namespace

void Trace::Log(std::string_view message, const engine::Node* context) {
    Write(engine::LogLevel::Info, message, context);
}

void Trace::LogWarning(std::string_view message, const engine::Node* context) {
    Write(engine::LogLevel::Warning, message, context);
}

void Trace::LogError(std::string_view message, const engine::Node* context) {
    Write(engine::LogLevel::Error, message, context);
}
