#include "engine/platform/crash_reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstring>
#include <ctime>
#include <exception>

#include "build_settings.h"
#include "engine/log.h"
#include "engine/platform/calendar.h"

namespace engine {
namespace {

// Everything below the handlers runs while the process is failing: no allocation, no locks, no stdio, only calls
// that are safe in a signal handler, on text prepared by Start.

constexpr std::array<int, 5> FATAL_SIGNALS{SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr size_t APP_ID_LENGTH = 10;
constexpr size_t MAX_TEXT = 128;
constexpr size_t MAX_PATH = 4096;
constexpr int MAX_FRAMES = 64;
constexpr int MAX_SAME_SECOND = 10;  // reports of one second get -1 to -9 after the first
constexpr mode_t REPORT_MODE = 0644;
constexpr size_t ALTERNATE_STACK_BYTES =
    size_t{64} * 1024;  // the handler's own stack, so that a stack overflow is reported

enum : int { IDLE, WRITING, WRITTEN };

char reportPrefix[MAX_PATH];  // "<data folder>/crash-"
char appIdText[MAX_TEXT];
std::atomic<int> reportState{IDLE};
std::atomic<long> reportingThread{0};
std::array<struct sigaction, FATAL_SIGNALS.size()> previousActions;
std::terminate_handler previousTerminate = nullptr;
bool started = false;
alignas(16) char alternateStack[ALTERNATE_STACK_BYTES];

/// A text being built in a fixed buffer; what does not fit is cut.
struct Line {
    char text[MAX_PATH + MAX_TEXT];
    size_t length = 0;

    Line& Add(const char* s) {
        while (*s && length + 1 < sizeof(text)) text[length++] = *s++;
        text[length] = '\0';
        return *this;
    }
    Line& Add(char c) {
        const char s[2] = {c, '\0'};
        return Add(s);
    }
    Line& Number(long value, int digits = 1) {
        char reversed[24];
        int n = 0;
        bool negative = value < 0;
        unsigned long rest = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
        do {
            reversed[n++] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest > 0 || n < digits);
        if (negative) Add('-');
        while (n > 0) Add(reversed[--n]);
        return *this;
    }
};

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV (invalid memory access)";
        case SIGABRT:
            return "SIGABRT (aborted)";
        case SIGFPE:
            return "SIGFPE (arithmetic fault)";
        case SIGILL:
            return "SIGILL (illegal instruction)";
        case SIGBUS:
            return "SIGBUS (bus error)";
        default:
            return "unknown";
    }
}

void WriteAll(int fd, const Line& line) {
    size_t done = 0;
    while (done < line.length) {
        ssize_t n = write(fd, line.text + done, line.length - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

int OpenReport(const CalendarTime& t) {
    for (int attempt = 0; attempt < MAX_SAME_SECOND; ++attempt) {
        Line path;
        path.Add(reportPrefix).Number(t.year, 4).Number(t.month, 2).Number(t.day, 2).Add('-');
        path.Number(t.hour, 2).Number(t.minute, 2).Number(t.second, 2);
        if (attempt > 0) path.Add('-').Number(attempt);
        path.Add(".txt");
        int fd = open(path.text, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, REPORT_MODE);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

/// `signal` is the fatal one, or 0 with `detail` for an uncaught exception.
void WriteReport(int signal, const char* detail) {
    CalendarTime t = CalendarFromSeconds(static_cast<int64_t>(time(nullptr)));
    int fd = OpenReport(t);
    if (fd < 0) return;
    Line head;
    head.Add("Mendwell stopped unexpectedly.\napp: ").Add(appIdText).Add("\nversion: ").Add(build_settings::VERSION);
    head.Add("\ntime: ").Number(t.year, 4).Add('-').Number(t.month, 2).Add('-').Number(t.day, 2).Add(' ');
    head.Number(t.hour, 2).Add(':').Number(t.minute, 2).Add(':').Number(t.second, 2).Add(" UTC\n");
    if (signal != 0)
        head.Add("signal: ").Number(signal).Add(' ').Add(SignalName(signal)).Add('\n');
    else
        head.Add("uncaught exception: ").Add(detail).Add('\n');
    head.Add("backtrace:\n");
    WriteAll(fd, head);
    void* frames[MAX_FRAMES];
    backtrace_symbols_fd(frames, backtrace(frames, MAX_FRAMES), fd);
    close(fd);
}

long ThisThread() {
    return syscall(SYS_gettid);
}

/// True for the one thread that writes the report. A second thread that fails meanwhile waits for the first to
/// end the process; the writer failing again inside its own report goes straight on to die.
bool TakeReport() {
    int expected = IDLE;
    if (reportState.compare_exchange_strong(expected, WRITING)) {
        reportingThread = ThisThread();
        return true;
    }
    if (expected == WRITING && reportingThread != ThisThread())
        for (;;) pause();
    return false;
}

void DieOf(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);  // pending while the handler runs; delivered, and fatal, as it returns
}

void OnFatalSignal(int signal) {
    if (TakeReport()) {
        WriteReport(signal, nullptr);
        reportState = WRITTEN;
    }
    DieOf(signal);
}

void OnTerminate() {
    if (TakeReport()) {
        const char* what = "of unknown type";
        if (std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
        } else {
            what = "none (terminate was called)";
        }
        WriteReport(0, what);
        reportState = WRITTEN;
    }
    std::abort();
}

bool IsAppId(std::string_view id) {
    return id.size() == APP_ID_LENGTH && std::all_of(id.begin(), id.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

bool CrashReporter::Start(const std::filesystem::path& dataFolder, std::string_view appId) {
    std::string prefix = (dataFolder / "crash-").string();
    if (prefix.size() + MAX_TEXT >= MAX_PATH) {
        Log::Error("crash reports cannot go into {}: its path is too long", dataFolder.string());
        return false;
    }
    // An empty identifier is the default build's: reports are still written, only unnamed.
    if (!appId.empty() && !IsAppId(appId))
        Log::Warning("the crash reporter's application identifier '{}' is not ten hex digits", appId);
    Stop();
    std::memcpy(reportPrefix, prefix.c_str(), prefix.size() + 1);
    size_t idLength = std::min(appId.size(), MAX_TEXT - 1);
    std::memcpy(appIdText, appId.data(), idLength);
    appIdText[idLength] = '\0';

    void* warmUp[1];
    backtrace(warmUp, 1);  // loads the unwinder now, since loading it inside a handler is not safe

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof(alternateStack);
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : FATAL_SIGNALS) sigaddset(&action.sa_mask, signal);  // a second fault while writing is fatal
    for (size_t i = 0; i < FATAL_SIGNALS.size(); ++i) sigaction(FATAL_SIGNALS[i], &action, &previousActions[i]);
    previousTerminate = std::set_terminate(OnTerminate);
    reportState = IDLE;
    started = true;
    return true;
}

void CrashReporter::Stop() {
    if (!started) return;
    for (size_t i = 0; i < FATAL_SIGNALS.size(); ++i) sigaction(FATAL_SIGNALS[i], &previousActions[i], nullptr);
    std::set_terminate(previousTerminate);
    started = false;
}

}  // namespace engine
