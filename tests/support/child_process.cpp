/*
 * Runs a program with its standard output going into a pipe and hands that output to a test line
 * by line. The constructor spawns the program and keeps the pipe's read end, ReadLine gathers
 * bytes in `pending` until a whole line is there, and Wait reaps the process. A failed start
 * leaves `pid` at -1, which Wait and the destructor take as nothing to stop.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace test_support {

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) pid = child;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own write end, read could not report the end of the output after
    // the child exits.
    close(pipeEnds[1]);
    output = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        Wait();
    }
    if (output >= 0) close(output);
}

std::string ChildProcess::ReadLine(int timeoutMs) {
    // One deadline covers the whole line, so output that trickles in does not extend the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pending.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd fd{output, POLLIN, 0};
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) return {};
        char buffer[512];
        ssize_t n = read(output, buffer, sizeof(buffer));
        if (n <= 0) return {};
        pending.append(buffer, static_cast<size_t>(n));
    }
    auto end = pending.find('\n');
    std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    return line;
}

int ChildProcess::Wait() {
    if (pid <= 0) return -1;
    int status = 0;
    pid_t waited = waitpid(pid, &status, 0);
    // A reaped pid can be given to another process, so it is forgotten before the destructor could
    // signal it.
    pid = -1;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test_support
