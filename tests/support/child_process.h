#pragma once
#include <string>
#include <vector>

namespace test_support {

/// A program that a test starts without a shell, reading its standard output; stopped and reaped when destroyed.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid > 0; }
    /// The next line of its output, waiting at most `timeoutMs`; empty at the end or on time-out.
    std::string ReadLine(int timeoutMs);
    /// Waits for it to end and answers its exit status, or -1.
    int Wait();

private:
    int pid = -1;
    int output = -1;
    std::string pending;
};

}  // namespace test_support
