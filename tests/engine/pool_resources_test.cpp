/*
 * Checks how the object pool hands out, takes back, recycles and culls copies, and how resources
 * are found, loaded and swept. Pool tests spawn copies from a detached template and let time pass
 * by running engine frames, which is when delayed returns and culling happen. Since the pool gives
 * out the same node again, many checks ask whether something meant for an earlier hand-out can
 * touch a later one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/pool.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// Members are built from top to bottom and destroyed in reverse, so the pool goes before the
// template it was given and the engine goes last.
struct PoolFixture : ::testing::Test {
    Engine engine{EngineConfig{}};
    std::unique_ptr<Node> templ = Node::CreateDetached("Sparkle");
    Node* holder = Node::Create("Pools");
    ObjectPool pool{holder};
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
};

}  // namespace

TEST_F(PoolFixture, AtItsLimitThePoolTakesBackTheCopyHandedOutFirst) {
    // The second limit is the number of copies that may be out at once, here 50.
    pool.AddTemplate("assets/effect/efc_blink_1", templ.get(), nullptr, {1, 50, 1, 10});
    std::vector<Node*> copies(50);
    for (Node*& copy : copies) copy = pool.Spawn("assets/effect/efc_blink_1");
    // Taken before the reuse: the node's address stays the same, so only the handle can show that
    // it now stands for another object.
    Handle<Node> first(copies.front());
    Node* fiftyFirst = pool.Spawn("assets/effect/efc_blink_1");
    EXPECT_EQ(fiftyFirst, copies.front());
    EXPECT_FALSE(first) << "a copy handed out again is a new object to old handles";
    EXPECT_EQ(pool.OutCount("assets/effect/efc_blink_1"), 50);
}

TEST_F(PoolFixture, DespawnTakesBackOnlyItsOwnCopiesAndDelayedReturnsSkipRecycledOnes) {
    pool.AddTemplate("fx", templ.get(), nullptr, {});
    Node* stranger = Node::Create("Stranger");
    EXPECT_FALSE(pool.Despawn(stranger));
    EXPECT_TRUE(stranger->ActiveSelf());
    Node* copy = pool.Spawn("fx");
    // This return stays pending when the copy is despawned by hand and spawned again. The pointer
    // is the same both times, so the pool must tell the hand-outs apart by something else.
    pool.DespawnAfter(copy, 0.5f);
    EXPECT_TRUE(pool.Despawn(copy));
    Node* again = pool.Spawn("fx");
    ASSERT_EQ(again, copy);
    // Forty frames are about 0.67 seconds, past the 0.5 second delay.
    Frames(40);
    EXPECT_TRUE(again->ActiveSelf()) << "the old delayed return belongs to the earlier hand-out";
    EXPECT_EQ(pool.Spawn("nothing"), nullptr);
}

TEST_F(PoolFixture, ADelayedReturnAfterTheTemplatesAreClearedDoesNothing) {
    pool.AddTemplate("fx", templ.get(), nullptr, {});
    pool.DespawnAfter(pool.Spawn("fx"), 0.5f);
    pool.Clear();  // a change of screen
    pool.AddTemplate("fx", templ.get(), nullptr, {});
    Node* fresh = pool.Spawn("fx");
    // Runs past the moment when the return asked for before Clear would have come due.
    Frames(40);
    EXPECT_TRUE(fresh->ActiveSelf()) << "the return was for a copy of the cleared pool";
    EXPECT_EQ(pool.OutCount("fx"), 1);
}

TEST_F(PoolFixture, AnEffectHandedOutAgainStartsWithNoneOfItsOldParticles) {
    EmitterSettings burst;
    burst.burst = 5;
    burst.rate = 0;
    // Three seconds outlast the few frames run here, so the old particles can only vanish through
    // the new hand-out.
    burst.lifetime = {3, 3};
    // Added before the template is registered, so that the copies carry the emitter.
    templ->AddComponent<ParticleSystem>(burst, 1);
    pool.AddTemplate("fx", templ.get(), nullptr, {});
    Node* copy = pool.Spawn("fx");
    Frames(2);
    auto* emitter = copy->GetComponent<ParticleSystem>();
    ASSERT_EQ(emitter->Simulation().Particles().size(), 5u);
    pool.Despawn(copy);
    // Moved while idle, so that the next burst must appear near x = 10 and not near 0 where the
    // first one was.
    copy->SetPosition({10, 0, 0});
    ASSERT_EQ(pool.Spawn("fx"), copy);
    EXPECT_TRUE(emitter->Simulation().Particles().empty()) << "the last showing's particles are gone";
    EXPECT_TRUE(emitter->IsPlaying());
    Frames(2);
    ASSERT_EQ(emitter->Simulation().Particles().size(), 5u);
    EXPECT_GT(emitter->Simulation().Particles()[0].position.x, 5.0f) << "born where it is shown now";
}

TEST_F(PoolFixture, ACopyDestroyedWithItsParentIsForgotten) {
    pool.AddTemplate("fx", templ.get(), nullptr, {0, 2, 0, 0});
    Node* item = Node::Create("Item");
    // The copy hangs under the item, so destroying the item takes it along without the pool being
    // asked.
    pool.Spawn("fx")->SetParent(item);
    item->Destroy();
    Frames(1);
    EXPECT_EQ(pool.OutCount("fx"), 1);
    EXPECT_NE(pool.Spawn("fx"), nullptr);
    EXPECT_NE(pool.Spawn("fx"), nullptr);
    EXPECT_EQ(pool.OutCount("fx"), 2);
}

TEST_F(PoolFixture, IdleCopiesAboveTheLimitAreCulledAfterTheDelay) {
    // One idle copy may stay and the rest go after 10 seconds; the zero in second place sets no
    // limit on copies out. All four are still there after 5 seconds, and three are gone after 12.
    pool.AddTemplate("fx", templ.get(), nullptr, {0, 0, 1, 10});
    std::vector<Node*> copies(4);
    for (Node*& copy : copies) copy = pool.Spawn("fx");
    for (Node* c : copies) pool.Despawn(c);
    Frames(60 * 5);
    EXPECT_EQ(pool.IdleCount("fx"), 4);
    Frames(60 * 7);
    EXPECT_EQ(pool.IdleCount("fx"), 1);
}

TEST(Resources, PathsIgnoreCaseAndEndingsAndUnusedOnesAreSwept) {
    namespace fs = std::filesystem;
    test_support::TempFolder folder;
    const fs::path& dir = folder.Path();
    fs::create_directories(dir / "audio");
    fs::create_directories(dir / "config");
    std::ofstream(dir / "audio" / "sound_drag.ogg") << "ogg";
    std::ofstream(dir / "config" / "item.bytes") << "table";
    Engine engine{EngineConfig{}};
    auto* resources = engine.AddService(std::make_unique<Resources>(dir.string()));
    // Finds audio/sound_drag.ogg although the case differs and the ending is left out.
    auto clip = resources->Load<BytesResource>("Audio/sound_drag");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Text(), "ogg");
    EXPECT_EQ(resources->Load("config/missing"), nullptr);
    auto request = resources->LoadAsync("config/item");
    EXPECT_FALSE(request->IsDone());
    // An asynchronous load completes during a frame, not inside the call that asks for it.
    engine.Frame(1.0 / 60.0);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->resource);
    // Both the request and the clip keep their resource in use. Once they are let go, the sweep
    // drops exactly these two; the failed load left nothing to count.
    request.reset();
    clip.reset();
    EXPECT_EQ(resources->UnloadUnused(), 2u);
}
