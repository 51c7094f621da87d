/*
 * Subtracts the start time the kernel keeps for this process from the present boot-time clock;
 * both count from boot and include time spent suspended.
 */
#include "engine/platform/process_clock.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string>

namespace engine {
namespace {
constexpr int FIELD_START_TIME = 22;  // of /proc/self/stat: start time in clock ticks after boot
}

double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text;
    std::getline(stat, text);
    size_t at = text.rfind(')');  // the command name may hold spaces
    if (at == std::string::npos) return -1;
    unsigned long long startTicks = 0;
    // The bracket closes field 2, so the first space after it opens field 3 and the twentieth
    // opens field 22, which ends the loop.
    int field = 2;
    for (size_t i = at + 1; i < text.size() && field < FIELD_START_TIME; ++i)
        if (text[i] == ' ' && ++field == FIELD_START_TIME) startTicks = std::stoull(text.substr(i + 1));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    // At 100 ticks a second, a start of 5000 ticks and a clock at 50.25 s give 250 ms.
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
            static_cast<double>(startTicks) / ticks) *
           1000.0;
}

}  // namespace engine
