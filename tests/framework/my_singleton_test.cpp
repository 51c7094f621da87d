/*
 * Tests that Instance() takes a component already placed in the scene and otherwise makes one
 * under the engine's kept root.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/node.h"
#include "framework/my_singleton.h"
#include "support/headless_engine.h"

namespace {

struct AdDesk : MySingleton<AdDesk> {};

TEST(MySingletons, FindsTheSceneOneElseMakesOneThatOutlivesSceneChanges) {
    engine::Engine running{test_support::HeadlessEngine()};
    running.RegisterScene("ward", [] {});
    running.LoadScene("ward");
    running.Frame(1.0 / 60.0);

    AdDesk* placed = engine::Node::Create("Desk")->AddComponent<AdDesk>();
    EXPECT_EQ(AdDesk::Instance(), placed);
    // Finding the placed one must not create a second one as well.
    EXPECT_EQ(running.KeptRoot()->Find("AdDesk"), nullptr);

    running.LoadScene("ward");  // the placed one goes with its scene
    running.Frame(1.0 / 60.0);
    AdDesk* made = AdDesk::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(running.KeptRoot()->Find("AdDesk"), nullptr);
    running.LoadScene("ward");
    running.Frame(1.0 / 60.0);
    // The same pointer after another scene change shows that it was kept, not made anew.
    EXPECT_EQ(AdDesk::Instance(), made);
}

}  // namespace
