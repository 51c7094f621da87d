#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string message;
    bool silenced;  // kept for inspection but never printed
};

/// The engine's log. Every line is also kept, so that tools can ask what went wrong since they last looked.
class Log {
public:
    static void Write(LogLevel level, std::string_view message, bool silenced = false);

    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    /// Warnings and errors since the last call, the silenced ones too; the kept lines are then forgotten.
    static std::vector<LogRecord> TakeProblems();
    /// Lines are printed to standard error unless quiet (tests and tools that answer on standard output).
    static void SetQuiet(bool quiet);
};

}  // namespace engine
