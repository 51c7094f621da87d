/*
 * Starts an outside program with posix_spawnp, waits for it and hands back the end of its log.
 * RunTool blocks its calling thread, and the log is read only after the program has ended, so it
 * is complete. Calls running at the same time need different log files, as each start truncates
 * its own.
 */
#include "sounds/run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace bake {
namespace {

constexpr size_t MAX_REPORTED_OUTPUT = 400;  // characters of a tool's complaint kept in a refusal

// Keeps the end of the log. Trailing blanks go first so that they do not use up the limit; a log
// that cannot be opened gives empty text.
std::string ReadTail(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    if (s.size() > MAX_REPORTED_OUTPUT) s = "..." + s.substr(s.size() - MAX_REPORTED_OUTPUT);
    return s;
}

}  // namespace

// The first argument names the program, so the list must not be empty. argv borrows the strings'
// own storage and ends with the null pointer that posix_spawnp requires.
ToolRun RunTool(const std::vector<std::string>& arguments, const std::filesystem::path& logFile) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of standard output: it copies that descriptor, so both streams share
    // one file and one write position.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return {false, "could not start " + arguments[0]};

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal may interrupt the wait while the program still runs, so EINTR means wait again.
        if (errno != EINTR) return {false, "lost track of " + arguments[0]};
    }
    // A program killed by a signal has no exit status and counts as failed.
    bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return {ok, ReadTail(logFile)};
}

bool ToolExists(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!dir.empty() && access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace bake
