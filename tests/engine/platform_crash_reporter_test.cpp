#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/log.h"
#include "engine/platform/crash_reporter.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* APP_ID = "0a1b2c3d4e";
constexpr int NOT_CRASHED = 3;

/// The lowest page is never mapped; not quite null, so that the undefined-behaviour checker lets the fault happen.
void WriteToNowhere() {
    volatile uintptr_t nowhere = 16;
    *reinterpret_cast<volatile int*>(nowhere) = 1;  // NOLINT(performance-no-int-to-ptr): the fault is the point
}

volatile bool keepGoing = true;

/// Runs out of stack, which only a handler on a stack of its own can report.
int Deeper(int depth) {
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    return keepGoing ? Deeper(depth + 1) + frame[0] : depth;
}

void OverflowTheStack() {
    Deeper(0);
}

/// On a thread of its own, so that nothing catches it on the way out.
void ThrowUncaught() {
    std::thread([] { throw std::runtime_error("the kettle boiled dry"); }).join();
}

struct Crash {
    const char* name;
    void (*fail)();
    int signal;           // the signal the process must still die of
    const char* mention;  // what the report must say about it
};

std::vector<std::string> Reports(const std::filesystem::path& folder) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("crash-", 0) != 0 || entry.path().extension() != ".txt") continue;
        texts.push_back(test_support::ReadWholeFile(entry.path()));
    }
    return texts;
}

}  // namespace

TEST(PlatformCrashReporter, WritesOneReportIntoTheDataFolderAndStillDies) {
    const Crash crashes[] = {
        {"invalid write", WriteToNowhere, SIGSEGV, "signal: 11 SIGSEGV"},
        {"abort", [] { std::abort(); }, SIGABRT, "signal: 6 SIGABRT"},
        {"stack overflow", OverflowTheStack, SIGSEGV, "signal: 11 SIGSEGV"},
        {"raised bus error", [] { std::raise(SIGBUS); }, SIGBUS, "SIGBUS"},
        {"uncaught exception", ThrowUncaught, SIGABRT, "uncaught exception: the kettle boiled dry"},
    };
    for (const Crash& crash : crashes) {
        SCOPED_TRACE(crash.name);
        test_support::TempFolder data;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            engine::Log::SetQuiet(true);
            try {
                if (engine::CrashReporter::Start(data.Path(), APP_ID)) crash.fail();
            } catch (...) {
            }
            _exit(NOT_CRASHED);  // never back into the test runner
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), crash.signal);

        auto reports = Reports(data.Path());
        ASSERT_EQ(reports.size(), 1u);
        const std::string& report = reports[0];
        EXPECT_NE(report.find(std::string("app: ") + APP_ID), std::string::npos) << report;
        EXPECT_NE(report.find(crash.mention), std::string::npos) << report;
        EXPECT_NE(report.find(" UTC\n"), std::string::npos) << report;
        auto trace = report.find("backtrace:\n");
        ASSERT_NE(trace, std::string::npos) << report;
        EXPECT_GT(report.size(), trace + 20) << "the backtrace has frames";
    }
}

TEST(PlatformCrashReporter, StopPutsBackTheHandlersThatWereThere) {
    test_support::TempFolder data;
    struct sigaction before {};
    sigaction(SIGSEGV, nullptr, &before);
    ASSERT_TRUE(engine::CrashReporter::Start(data.Path(), APP_ID));
    ASSERT_TRUE(engine::CrashReporter::Start(data.Path(), APP_ID));  // a second start of the game in one process
    engine::CrashReporter::Stop();
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}
