/*
 * Reads memory figures from the kernel's status text and, on glibc, fixes the block size from
 * which malloc uses mmap.
 */
#include "engine/platform/process_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <sstream>
#include <string>

namespace engine {

ProcessMemory ReadProcessMemory() {
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        size_t value = 0;
        // Skips lines whose second word is no number, such as "State:"; the unit after a value is
        // left unread.
        if (!(fields >> key >> value)) continue;
        if (key == "VmRSS:") memory.residentKiB = value;
        if (key == "VmHWM:") memory.peakKiB = value;
    }
    return memory;
}

void ReturnBigBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int bigBlockBytes = 1024 * 1024;  // far below a page's pixels, far above the game's small objects
    // Setting this also stops glibc from raising the threshold by itself.
    mallopt(M_MMAP_THRESHOLD, bigBlockBytes);
#endif
}

}  // namespace engine
