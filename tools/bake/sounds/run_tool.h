#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ToolRun {
    bool ok;             // started, and exited with status 0
    std::string output;  // what it printed on standard output and error, for the refusal
};

/// Runs a program found on PATH with its arguments as they stand (no shell sees them), its output kept in logFile.
ToolRun RunTool(const std::vector<std::string>& arguments, const std::filesystem::path& logFile);

/// Whether a program of that name is on PATH.
bool ToolExists(const std::string& program);

}  // namespace bake
