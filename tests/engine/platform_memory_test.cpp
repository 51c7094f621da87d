/*
 * Checks that the reported resident memory grows with a large allocation and never exceeds the
 * peak.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/process_memory.h"

TEST(ProcessMemory, CountsWhatTheProcessHoldsAndItsPeak) {
    engine::ProcessMemory before = engine::ReadProcessMemory();
    ASSERT_GT(before.residentKiB, 0u);
    EXPECT_GE(before.peakKiB, before.residentKiB);
    constexpr size_t HELD_KIB = size_t{64} * 1024;
    std::vector<char> held(HELD_KIB * 1024, 1);  // touched, so that it is resident
    engine::ProcessMemory during = engine::ReadProcessMemory();
    // Of the 65536 KiB held, 1024 may be missing, as other pages can leave memory meanwhile.
    EXPECT_GE(during.residentKiB + 1024, before.residentKiB + HELD_KIB) << static_cast<int>(held[HELD_KIB]);
    EXPECT_GE(during.peakKiB, during.residentKiB);
}
