#include "engine/platform/process_memory.h"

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
        if (!(fields >> key >> value)) continue;
        if (key == "VmRSS:") memory.residentKiB = value;
        if (key == "VmHWM:") memory.peakKiB = value;
    }
    return memory;
}

}  // namespace engine
