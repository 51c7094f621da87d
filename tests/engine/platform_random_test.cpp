/*
 * Pins down the random source: the exact sequence for a seed, the ends and evenness of whole
 * numbers, and the limits of real ones. All seeds are fixed, so the statistical checks give the
 * same result on every run and their tolerances cannot fail by chance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/platform/random_source.h"

TEST(PlatformRandom, IsTheSameSequenceForASeedOnEveryRunAndPlatform) {
    engine::RandomSource a(42);
    engine::RandomSource b(42);
    engine::RandomSource other(43);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        int drawn = a.Int(0, 1000000);
        EXPECT_EQ(drawn, b.Int(0, 1000000));
        same += drawn == other.Int(0, 1000000);
    }
    // Two unrelated draws from about a million values hardly ever agree, so a hundred pairs should
    // match at most by rare accident.
    EXPECT_LT(same, 3);
    // Fixed values: a change of generator or mapping changes every replay and recorded playtest.
    engine::RandomSource fixed(2024);
    EXPECT_EQ(fixed.Next(), 0x0e48715a13d7772eu);
    // Each draw moves the generator on, so these expected values hold only in this order after one
    // Next.
    EXPECT_EQ(fixed.Int(36, 41), 39);
    EXPECT_FLOAT_EQ(fixed.Range(-1.0f, 1.0f), -0.85589015f);
    // Seeding again restarts the sequence from its first value.
    fixed.Seed(2024);
    EXPECT_EQ(fixed.Next(), 0x0e48715a13d7772eu);
}

TEST(PlatformRandom, WholeNumbersTakeBothEndsEachAsOften) {
    struct Span {
        int a, b;
    };
    constexpr int DRAWS_PER_VALUE = 4000;
    // The spans include a single value and a reversed pair: 3 to -2 means the six values from -2
    // to 3, drawn 24000 times in all. Each value must then come up 4000 times, give or take 400.
    for (Span span : {Span{36, 41}, Span{-1, 1}, Span{5, 5}, Span{3, -2}}) {
        engine::RandomSource random(7);
        int low = std::min(span.a, span.b), high = std::max(span.a, span.b);
        int values = high - low + 1;
        std::map<int, int> seen;
        for (int i = 0; i < DRAWS_PER_VALUE * values; ++i) {
            int drawn = random.Int(span.a, span.b);
            ASSERT_GE(drawn, low);
            ASSERT_LE(drawn, high);
            ++seen[drawn];
        }
        EXPECT_EQ(static_cast<int>(seen.size()), values) << span.a << " to " << span.b;
        for (auto [value, count] : seen) EXPECT_NEAR(count, DRAWS_PER_VALUE, DRAWS_PER_VALUE / 10.0) << value;
    }
    engine::RandomSource random(1);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The full span has 2^32 values, one more than 32 bits can count, so its width would
        // overflow there.
        int drawn = random.Int(INT_MIN, INT_MAX);
        negative = negative || drawn < 0;
        positive = positive || drawn > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(PlatformRandom, RealNumbersStayWithinBothEnds) {
    engine::RandomSource random(9);
    float lowest = 1.0f, highest = 0.0f, sum = 0.0f;
    constexpr int DRAWS = 200000;
    for (int i = 0; i < DRAWS; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        sum += value;
        float ranged = random.Range(0.3f, 0.7f);
        ASSERT_GE(ranged, 0.3f);
        ASSERT_LE(ranged, 0.7f);
        float reversed = random.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    // About 200 of the 200000 draws should fall below 0.001, and as many above 0.999.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_NEAR(sum / DRAWS, 0.5f, 0.01f);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}
