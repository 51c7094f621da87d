/*
 * Checks that warnings and errors are kept until taken, even when silenced, and that plain
 * information is not kept.
 */
#include <gtest/gtest.h>

#include "engine/log.h"

TEST(Log, KeepsProblemsSilencedOrNotAndForgetsThemOnceTaken) {
    engine::Log::SetQuiet(true);
    // Drops what earlier tests left, since the count below is exact.
    engine::Log::TakeProblems();
    engine::Log::Info("just saying");
    engine::Log::Warning("the {} is missing", "cup");
    engine::Log::Write(engine::LogLevel::Error, "quiet fault", true);
    auto problems = engine::Log::TakeProblems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, "the cup is missing");
    EXPECT_TRUE(problems[1].silenced);
    EXPECT_TRUE(engine::Log::TakeProblems().empty());
}
