/*
 * Measures the shape of BaseItem::FreeFall by sampling an item's height frame by frame. Fall
 * records each peak relative to the landing point and counts calls of the end hook, and the tests
 * compare these with the expected hops.
 */
#include "item_scene.h"

namespace {

struct Faller : BaseItem {
    int completes = 0;
    void FreeFallComplete() override { ++completes; }
};

/// The heights above the landing point at which the item turned from rising to falling.
struct FallTrace {
    std::vector<float> apexes;
    int completes = 0;
};

class ItemFall : public ItemScene {
protected:
    FallTrace Fall(float from, float to, bool rebound) {
        auto* item = Make<Faller>(Config("ball"), {0, from});
        item->FreeFall({0, from}, {0, to}, rebound);
        FallTrace trace;
        float last = from;
        bool rising = false;
        // The 240 frames must outlast the fall and its hops, as the item is required to be at rest
        // afterwards.
        for (int frame = 0; frame < 240; ++frame) {
            Frames(1);
            float y = Where(item).y;
            // The peak is the last sample before the height drops, so it can lie slightly below
            // the true top; the tests' tolerances allow for that.
            if (rising && y < last) trace.apexes.push_back(last - to);
            rising = y > last;
            last = y;
        }
        EXPECT_TRUE(item->IsStatic());
        EXPECT_NEAR(Where(item).y, to, 1e-5f);
        trace.completes = item->completes;
        return trace;
    }
};

TEST_F(ItemFall, AShortDropLandsWithoutAHopAndWithoutTheEndHook) {
    FallTrace trace = Fall(0.1f, 0.0f, true);
    EXPECT_TRUE(trace.apexes.empty());
    EXPECT_EQ(trace.completes, 0);
}

// From 2.0 the first hop is about 2.0 / 6 = 0.33 and the second about 0.33 / 6 = 0.056, both
// within the tolerances below.
TEST_F(ItemFall, ADropOfTwoHopsTwiceEachHopASixthOfTheFallBeforeIt) {
    FallTrace trace = Fall(2.0f, 0.0f, true);
    ASSERT_EQ(trace.apexes.size(), 2u);
    EXPECT_NEAR(trace.apexes[0], 0.32f, 0.02f);
    EXPECT_NEAR(trace.apexes[1], 0.05f, 0.01f);
}

// Equal start and end still give a hop of 0.15, even with rebound off, and the end hook runs once.
TEST_F(ItemFall, AFallOntoItsOwnSpotIsOneSmallHop) {
    FallTrace trace = Fall(1.0f, 1.0f, false);
    ASSERT_EQ(trace.apexes.size(), 1u);
    EXPECT_NEAR(trace.apexes[0], 0.15f, 0.005f);
    EXPECT_EQ(trace.completes, 1);
}

TEST_F(ItemFall, ASideWaysFallEndsExactlyOnItsPoint) {
    auto* item = Make<Faller>(Config("ball"), {0, 3});
    item->FreeFall({0, 3}, {1.5f, 0.5f}, false);
    Seconds(1.0f);
    EXPECT_NEAR(Where(item).x, 1.5f, 1e-5f);
    EXPECT_NEAR(Where(item).y, 0.5f, 1e-5f);
    EXPECT_EQ(item->completes, 1);
}

}  // namespace
