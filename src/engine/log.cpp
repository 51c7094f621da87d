/*
 * Prints log lines to standard error and keeps warnings and errors until TakeProblems hands them
 * over. One mutex guards the kept list, the quiet flag and the printing.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t MAX_KEPT_PROBLEMS = 1000;  // a runaway loop must not grow the list without end

std::mutex logMutex;
std::vector<LogRecord> problems;
bool quietOutput = false;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, bool silenced) {
    std::lock_guard lock(logMutex);
    // Info lines are not kept. Once the list is full, further problems are still printed but not
    // kept until TakeProblems empties it.
    if (level != LogLevel::Info && problems.size() < MAX_KEPT_PROBLEMS)
        problems.push_back({level, std::string(message), silenced});
    if (!silenced && !quietOutput)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

std::vector<LogRecord> Log::TakeProblems() {
    std::lock_guard lock(logMutex);
    std::vector<LogRecord> taken;
    // The swap leaves the kept list empty, so the count towards the limit starts again.
    taken.swap(problems);
    return taken;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(logMutex);
    quietOutput = quiet;
}

}  // namespace engine
