/*
 * Drives a headless engine frame by frame to pin down node transforms and lookup, delayed
 * destruction, handles, scheduled tasks, tweens, touch input, template copies and scene loading.
 * Each test gets its own engine from the fixture, creates nodes through static calls and usually
 * advances time with Frames, whose steps last FRAME seconds. Many expectations count frames
 * exactly, so moving work from one phase of a frame to another changes their results.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/schedule.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "support/frame_seconds.h"
#include "support/headless_engine.h"

using namespace engine;

namespace {

constexpr double FRAME = test_support::FRAME_SECONDS;

struct EngineFixture : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so no nodes, input or scheduled work
    // carry over through this member.
    Engine engine{test_support::HeadlessEngine()};
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(FRAME);
    }
};

// Writes down its callbacks in the order the engine makes them. The log belongs to the test and
// must outlive the node, because OnRemove writes to it too.
struct Recorder : Behaviour {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void OnCreate() override { log->push_back("create"); }
    void OnFirstFrame() override { log->push_back("first"); }
    void Tick() override { log->push_back("tick"); }
    void LateTick() override { log->push_back("late"); }
    void OnRemove() override { log->push_back("remove"); }
};

}  // namespace

TEST_F(EngineFixture, ReparentingKeepsTheWorldTransformUnderMirroredParents) {
    Node* mirrored = Node::Create("Mirrored");
    mirrored->SetLocalPosition(glm::vec3(3, 1, 0.5f));
    mirrored->SetLocalScale({-1.0f, 1.0f});
    mirrored->SetLocalRotation(30.0f);
    Node* item = Node::Create("Item", mirrored);
    item->SetLocalPosition(glm::vec3(1, 2, -0.25f));
    item->SetLocalScale({1.2f, 1.2f});
    // The world values are taken before any move; what follows compares against them. The parent
    // mirrors x, so the item's own scale of 1.2 is a flipped one in the world.
    glm::vec3 before = item->Position();
    float rotation = item->Rotation();
    glm::vec2 scale = item->LossyScale();

    Node* plain = Node::Create("Plain");
    plain->SetLocalPosition(glm::vec3(-4, 0, 2));
    item->SetParent(plain);
    EXPECT_NEAR(glm::distance(before, item->Position()), 0.0f, 1e-5f);
    EXPECT_NEAR(item->Rotation(), rotation, 1e-3f);
    EXPECT_NEAR(item->LossyScale().x, scale.x, 1e-5f);
    EXPECT_NEAR(item->LossyScale().y, scale.y, 1e-5f);
    // A flip in x equals a flip in y plus a half turn, so one world transform has two readings.
    // Under the unmirrored parent the flip has to move into the item's own scale, and this pins it
    // to x.
    EXPECT_LT(item->LocalScale().x, 0.0f) << "mirroring reads as a negative x scale, never as a half turn";

    // Back under the mirrored parent the flip comes from the parent again, so the local x scale
    // returns to plus 1.2.
    item->SetParent(mirrored);
    EXPECT_NEAR(item->LocalScale().x, 1.2f, 1e-5f);
    EXPECT_NEAR(glm::distance(before, item->Position()), 0.0f, 1e-5f);
}

TEST_F(EngineFixture, SmallDepthStepsStayDistinctAfterManyReparentings) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    b->SetLocalPosition(glm::vec3(0, 0, 0.123f));
    Node* first = Node::Create("First", a);
    Node* second = Node::Create("Second", a);
    first->SetWorldZ(-5.0);
    // Near 5 neighbouring floats lie about 0.0000005 apart, far coarser than the 1e-9 allowed
    // below, so depth has to be kept in double precision throughout.
    second->SetWorldZ(-5.0 + 0.00001);
    for (int i = 0; i < 1000; ++i) {
        // The two nodes swap between the parents in opposite steps, so they go through different
        // sums. After the last pass, i = 999, first is under a and second under b.
        first->SetParent(i % 2 ? a : b);
        second->SetParent(i % 2 ? b : a);
    }
    EXPECT_LT(first->WorldZ(), second->WorldZ());
    EXPECT_NEAR(second->WorldZ() - first->WorldZ(), 0.00001, 1e-9);
}

TEST_F(EngineFixture, SettingWorldZCarriesTheDescendants) {
    Node* item = Node::Create("Item");
    Node* part = Node::Create("Part", item);
    part->SetLocalZ(0.00002);
    item->SetWorldZ(-5.001);
    // The part keeps its local offset, so its world depth is the parent's new depth plus 0.00002.
    EXPECT_NEAR(part->WorldZ(), -5.001 + 0.00002, 1e-12);
}

TEST_F(EngineFixture, FindSeesInactiveNodesAndActivityFollowsTheParent) {
    Node* model = Node::Create("Model");
    Node* door = Node::Create("Door", model);
    Node* knob = Node::Create("Knob", door);
    door->SetActive(false);
    EXPECT_EQ(model->Find("Door/Knob"), knob);
    // The knob's own flag was not touched; it counts as inactive because its parent is.
    EXPECT_FALSE(knob->ActiveInHierarchy());
    door->SetActive(true);
    EXPECT_TRUE(knob->ActiveInHierarchy());
    // A scene path starts with the name of a root node, while Find starts below the node it is
    // called on.
    EXPECT_EQ(Node::FindInScene("Model/Door"), door);
    EXPECT_EQ(model->Find("Nothing/Here"), nullptr);
}

TEST_F(EngineFixture, DestroyingTakesEffectAtTheEndOfTheFrameAndHandlesGoEmpty) {
    std::vector<std::string> log;
    Node* node = Node::Create("Thing");
    Node* child = Node::Create("Child", node);
    auto* recorder = child->AddComponent<Recorder>(&log);
    Handle<Node> handle(node);
    Handle<Recorder> behaviour(recorder);
    Frames(1);
    // Destroy only marks the node. It and its child still go through the next frame and are
    // removed at that frame's end.
    node->Destroy();
    EXPECT_TRUE(handle) << "still there for the rest of the frame";
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(behaviour);
    EXPECT_TRUE(behaviour.Lost());
    // The second tick and late pair comes from the frame after Destroy was called, and remove
    // follows only after both.
    EXPECT_EQ(log, (std::vector<std::string>{"create", "first", "tick", "late", "tick", "late", "remove"}));
}

TEST_F(EngineFixture, RenewedIdentityEmptiesOldHandles) {
    Node* effect = Node::Create("Effect");
    Handle<Node> old(effect);
    // The node stays alive at the same address, yet the old handle reads as empty: a handle checks
    // identity as well as the pointer.
    effect->RenewIdentity();
    EXPECT_FALSE(old);
    EXPECT_TRUE(Handle<Node>(effect));
}

namespace {
// The coroutine keeps the reference across its waits, so the caller's vector must live as long as
// the task may still resume.
Task Counter(std::vector<int>& out) {
    out.push_back(1);
    co_await NextFrame();
    out.push_back(2);
    co_await WaitSeconds(0.5f);
    out.push_back(3);
}
Task Outer(std::vector<int>& out) {
    out.push_back(0);
    // The child's first leg runs within this await, which is why 1 follows 0 before a frame has
    // passed. The outer task goes on once the child has finished.
    co_await Counter(out);
    out.push_back(4);
    co_await EndOfFrame();
    out.push_back(5);
}
}  // namespace

TEST_F(EngineFixture, TasksRunTheirFirstLegAtOnceAndAwaitChildren) {
    std::vector<int> out;
    Node* host = Node::Create("Host");
    ScheduleId id = host->Schedule().Start(Outer(out));
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
    // This frame ends the NextFrame wait and starts the half-second one. The 29 frames after it
    // fall one short, and the thirtieth lets 3, 4 and 5 through together.
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
    Frames(29);
    EXPECT_EQ(out.size(), 3u) << "half a second is thirty frames";
    Frames(1);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "the end-of-frame wait resumes in the same frame";
    EXPECT_FALSE(host->Schedule().IsRunning(id));
}

TEST_F(EngineFixture, TasksDieWithTheirHost) {
    std::vector<int> out;
    Node* host = Node::Create("Host");
    host->Schedule().Start(Counter(out));
    host->Destroy();
    // The one frame left to the host is enough for the NextFrame wait. The half-second wait would
    // have ended well within the 40 frames, so a missing 3 shows that the task was dropped.
    Frames(40);
    EXPECT_EQ(out, (std::vector<int>{1, 2})) << "it runs to the end of the frame in which its host is destroyed";
}

TEST_F(EngineFixture, DelayedAndRepeatingCalls) {
    Node* host = Node::Create("Host");
    int once = 0, repeated = 0;
    host->Schedule().Invoke(0.1f, [&] { ++once; });
    ScheduleId rep = host->Schedule().InvokeRepeating(0.0f, 0.25f, [&] { ++repeated; });
    // Fifty frames are about 0.83 s, past the repeat at 0.75 s and short of the one at 1 s.
    Frames(50);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4) << "at 0, 0.25, 0.5 and 0.75 s";
    host->Schedule().Cancel(rep);
    // Another full second would bring four more calls if the cancel had not worked.
    Frames(60);
    EXPECT_EQ(repeated, 4);
}

TEST_F(EngineFixture, TweensEaseToTheirEndAndSequencesRunInOrder) {
    Node* node = Node::Create("Button");
    bool done = false;
    auto sequence = MakeSequence();
    sequence->Append(TweenLocalScale(node, {1.3f, 1.3f}, 0.3f));
    sequence->Append(TweenLocalScale(node, {0.0f, 0.0f}, 0.3f));
    sequence->OnComplete([&] { done = true; });
    node->Schedule().Play(std::move(sequence));
    // Eighteen frames are 0.3 s, the length of the first tween. The tolerance is loose because the
    // check falls right where one tween hands over to the next.
    Frames(18);
    EXPECT_NEAR(node->LocalScale().x, 1.3f, 0.02f);
    // One frame more than the second tween needs, so rounding in the summed frame times cannot
    // leave it unfinished.
    Frames(19);
    EXPECT_TRUE(done);
    EXPECT_NEAR(node->LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(EngineFixture, FingersTakeTheLowestFreeIdsAndAQuickTapTakesTwoFrames) {
    // Finger -1 goes down and up before a single frame has run. The frame reports only Began and
    // holds the Up back for the next one, so game code that looks once per frame sees both phases.
    engine.PushInput({InputEvent::Type::Down, -1, {10, 10}});
    engine.PushInput({InputEvent::Type::Down, 77, {20, 20}});
    engine.PushInput({InputEvent::Type::Up, -1, {10, 10}});
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].fingerId, 0);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[1].fingerId, 1);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    // An ended touch is reported for one frame and then gone, which frees id 0 while finger 77
    // keeps id 1.
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    engine.PushInput({InputEvent::Type::Down, 5, {0, 0}});
    Frames(1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 0) << "the freed id is taken again";
}

TEST_F(EngineFixture, NoMoreThanElevenFingersAreReported) {
    for (int i = 0; i < 13; ++i) engine.PushInput({InputEvent::Type::Down, 100 + i, {0, 0}});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), Input::MAX_TOUCHES);
}

TEST_F(EngineFixture, FrameTimeIsCapped) {
    // A two-second stall reaches the game as a tenth of a second, so one slow frame cannot make it
    // leap ahead.
    engine.Frame(2.0);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
}

namespace {
struct Pointer : Component {
    Handle<Node> target;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Pointer>(*this); }
    Pointer() = default;
    // The base is built afresh instead of copied, so the clone takes over only the target and
    // nothing that Component holds for the original.
    Pointer(const Pointer& other) : Component(), target(other.target) {}
    // Right after copying, target still points at the original's node. The map swaps it for the
    // copied counterpart, and a node that was not part of the copy comes back unchanged.
    void RemapReferences(const CloneMap& map) override { target = map.Remap(target.Get()); }
};
}  // namespace

TEST_F(EngineFixture, CopyingATemplateRepointsInnerReferences) {
    auto templ = Node::CreateDetached("Rope");
    Node* end = Node::Create("End", templ.get());
    Node* outside = Node::Create("Outside");
    templ->AddComponent<Pointer>()->target = end;
    end->AddComponent<Pointer>()->target = outside;
    EXPECT_FALSE(end->ActiveInHierarchy()) << "templates are outside the scene";
    // Cloning with no parent puts the copy at the root of the scene, which makes it active
    // although the template was not.
    Node* copy = templ->Clone(nullptr);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->GetComponent<Pointer>()->target.Get(), copy->Find("End"));
    EXPECT_EQ(copy->Find("End")->GetComponent<Pointer>()->target.Get(), outside);
}

TEST_F(EngineFixture, LoadingASceneKeepsOnlyKeptNodes) {
    int built = 0;
    engine.RegisterScene("game", [&] {
        ++built;
        Node::Create("Fresh");
    });
    Node::Create("Old");
    Node* kept = Node::Create("Manager");
    kept->KeepAcrossScenes();
    // The switch is checked after a full frame: by then Old is gone, the builder has run once and
    // the kept node is the same object as before.
    engine.LoadScene("game");
    Frames(1);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Node::FindInScene("Old"), nullptr);
    EXPECT_NE(Node::FindInScene("Fresh"), nullptr);
    EXPECT_EQ(Node::FindInScene("Manager"), kept);
}
