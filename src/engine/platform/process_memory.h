#pragma once
#include <cstddef>

namespace engine {

/// The memory that this process holds, as the system counts it, in KiB; 0 where the system does not tell.
struct ProcessMemory {
    size_t residentKiB = 0;  // now
    size_t peakKiB = 0;      // the most it has held since it started
};

ProcessMemory ReadProcessMemory();

/// Asks the allocator to give every big block (a decoded page, a sound) back to the system as soon as it is freed.
/// Left to itself it starts keeping blocks of the size it last gave back, so that a day of changing places leaves the
/// game holding hundreds of megabytes it no longer uses.
void ReturnBigBlocksWhenFreed();

}  // namespace engine
