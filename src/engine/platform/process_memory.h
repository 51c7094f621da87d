#pragma once
#include <cstddef>

namespace engine {

/// The memory that this process holds, as the system counts it, in KiB; 0 where the system does not tell.
struct ProcessMemory {
    size_t residentKiB = 0;  // now
    size_t peakKiB = 0;      // the most it has held since it started
};

ProcessMemory ReadProcessMemory();

}  // namespace engine
