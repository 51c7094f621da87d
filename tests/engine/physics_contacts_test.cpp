/*
 * Checks when two boxes count as touching, and who hears about it when that begins and ends. Most
 * tests move, switch or destroy boxes, run a few fixed steps and then compare the logged lines or
 * the world's contact counts, since changes show up in contacts only after a step. The log lines
 * are sorted first, so the tests fix who hears what but not in which order. Further tests cover
 * scene changes, cloned templates, and a physics world installed after the nodes were made.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"
#include "support/headless_engine.h"

using namespace engine;

namespace {

// Takes its argument by value, so the caller's lines keep their order.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The second name is the node of the other collider, not of its body, so the character hears
// "Model" and not "Cup". One change of contact therefore gives four lines.
std::vector<std::string> Heard(const std::string& what) {
    // Both sides hear, each on the collider's node and on its body's node.
    return Sorted({what + " Character Model", what + " Cup Hand", what + " Hand Model", what + " Model Hand"});
}

/// A character whose hand is a trigger, and a cup whose model is a solid box, both with bodies; the cup stands apart.
struct HandAndCup {
    // Each ContactLog holds a pointer to this vector, so it must outlive the nodes. It does,
    // because the destructor's body removes them before any member is destroyed.
    std::vector<std::string> lines;
    // Declared before the hand, since members are initialised in order of declaration and the
    // hand's box is made as a child of this node.
    Node* character = Node::Create("Character");
    Collider* hand = PhysicsFixture::Box("Hand", {0.0f, 0.0f}, {1.0f, 1.0f}, true, character);
    Node* cup = Node::Create("Cup");
    Collider* model = PhysicsFixture::Box("Model", {0.0f, 0.0f}, {1.0f, 1.0f}, false, cup);

    HandAndCup() {
        character->AddComponent<Body>();
        cup->AddComponent<Body>();
        for (Node* node : {character, hand->GetNode(), cup, model->GetNode()}) node->AddComponent<ContactLog>(&lines);
        // Boxes one unit wide with centres five apart do not touch, so every test starts without a
        // contact.
        cup->SetPosition(glm::vec2(5.0f, 0.0f));
    }
    ~HandAndCup() {
        // Both pointers must still point to live nodes here, which is why a case that destroys the
        // cup puts another node in its place.
        for (Node* node : {character, cup}) node->DestroyImmediate();
    }
    // Empties the log as it reads it, so each call returns just what was heard since the last one.
    std::vector<std::string> Take() { return Sorted(std::exchange(lines, {})); }
};

struct PhysicsContactsOfACup : PhysicsFixture {
    // A base class is built before the members of a derived one and destroyed after them, so the
    // engine exists for the whole life of these nodes.
    HandAndCup scene;
};

using PhysicsContacts = PhysicsFixture;

}  // namespace

TEST_F(PhysicsContacts, EveryWayOfPartingIsAnExitHeardOnBothSides) {
    struct Case {
        const char* name;
        std::function<void(HandAndCup&)> part;
    };
    // Each action is applied while the two boxes overlap, and has to end the contact within one
    // step.
    const std::vector<Case> cases = {
        {"moved away", [](HandAndCup& s) { s.cup->SetPosition(glm::vec2(5.0f, 0.0f)); }},
        {"collider disabled", [](HandAndCup& s) { s.model->SetEnabled(false); }},
        {"node made inactive", [](HandAndCup& s) { s.cup->SetActive(false); }},
        {"trigger made solid", [](HandAndCup& s) { s.hand->isTrigger = false; }},
        {"collider destroyed", [](HandAndCup& s) { s.hand->Destroy(); }},
        {"item destroyed",
         [](HandAndCup& s) {
             s.cup->Destroy();
             // Gives the destructor a live node to destroy, as the old cup is already on its way
             // out.
             s.cup = Node::Create("Stand-in");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = std::make_unique<HandAndCup>();
        Steps(1);
        EXPECT_TRUE(s->Take().empty());
        // The centres lie 0.5 and 0.2 apart, less than the box width of 1 on both axes, so the
        // boxes overlap.
        s->cup->SetPosition(glm::vec2(0.5f, 0.2f));
        Steps(1);
        EXPECT_EQ(s->Take(), Heard("enter"));
        Steps(3);
        EXPECT_TRUE(s->Take().empty()) << "a contact that lasts is heard once";
        EXPECT_EQ(world->ContactCount(), 1u);
        c.part(*s);
        Steps(1);
        // All four lines are expected in every case, so the side that was disabled, made inactive
        // or destroyed still hears its exit.
        EXPECT_EQ(s->Take(), Heard("exit"));
        Steps(2);
        EXPECT_TRUE(s->Take().empty());
        EXPECT_EQ(world->ContactCount(), 0u);
        // The old scene has to be gone before the next case, or its boxes at the same place would
        // add contacts to the count.
        s.reset();
        Steps(1);
    }
}

TEST_F(PhysicsContactsOfACup, BecomingATriggerWhileOverlappingIsAnEnterAndMovingInAndOutAlternates) {
    // Made solid before the first step, so the overlap exists without a contact until the flag is
    // turned back on.
    scene.hand->isTrigger = false;
    scene.cup->SetPosition(glm::vec2(0.5f, 0.0f));
    Steps(2);
    EXPECT_TRUE(scene.Take().empty()) << "two solid boxes never meet";
    scene.hand->isTrigger = true;
    Steps(1);
    EXPECT_EQ(scene.Take(), Heard("enter"));
    for (int i = 0; i < 3; ++i) {
        scene.cup->SetPosition(glm::vec2(1.2f, 0.0f));  // apart by 0.2
        Steps(1);
        EXPECT_EQ(scene.Take(), Heard("exit"));
        // Half widths add up to 1, so centres 0.9 apart overlap by 0.1. The margins on both sides
        // of the edge keep the result from resting on rounding.
        scene.cup->SetPosition(glm::vec2(0.9f, 0.0f));
        Steps(1);
        EXPECT_EQ(scene.Take(), Heard("enter"));
    }
}

TEST_F(PhysicsContactsOfACup, ADisabledOrInactiveBehaviourStillKeepsItsContactListWhole) {
    // Only the cup's own log is switched off, yet the full set is expected, including the line
    // written by that log.
    scene.cup->GetComponent<ContactLog>()->SetEnabled(false);
    scene.cup->SetPosition(glm::vec2(0.5f, 0.0f));
    Steps(1);
    EXPECT_EQ(scene.Take(), Heard("enter"));
    scene.character->SetActive(false);
    Steps(1);
    EXPECT_EQ(scene.Take(), Heard("exit"));
}

TEST_F(PhysicsContacts, APairCountsWhenOneIsATriggerAndOneHasABodyOfItsOwn) {
    // None has no body on its node or above it; Kinematic and Dynamic put one on the collider's
    // own node; Shared hangs the box under the common holder; Nested hangs it under a child of the
    // holder that has a body of its own.
    enum class Owner { None, Kinematic, Dynamic, Shared, Nested };
    struct Side {
        bool trigger;
        Owner owner;
    };
    struct Case {
        const char* name;
        Side a, b;
        bool touches;
    };
    // Taken together the rows give the rule: at least one box is a trigger, at least one has a
    // body, and the two do not belong to the same body.
    const std::vector<Case> cases = {
        {"dragged item over the ground", {true, Owner::Kinematic}, {false, Owner::None}, true},
        {"area without body over an item", {true, Owner::None}, {false, Owner::Kinematic}, true},
        {"rope link in a trigger", {true, Owner::None}, {false, Owner::Dynamic}, true},
        {"two triggers with bodies", {true, Owner::Kinematic}, {true, Owner::Kinematic}, true},
        {"trigger and box without bodies", {true, Owner::None}, {false, Owner::None}, false},
        {"two triggers without bodies", {true, Owner::None}, {true, Owner::None}, false},
        {"two solid boxes with bodies", {false, Owner::Kinematic}, {false, Owner::Kinematic}, false},
        {"two boxes of one body", {true, Owner::Shared}, {false, Owner::Shared}, false},
        {"a child item's own body under its parent's", {true, Owner::Shared}, {false, Owner::Nested}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* holder = Node::Create("Holder");
        holder->AddComponent<Body>();
        auto make = [&](const char* name, Side side, glm::vec2 at) {
            Node* parent = side.owner == Owner::Shared ? holder : nullptr;
            // The nearest body above the box is then the child's and not the holder's, so it
            // counts as a different body although both sit in one tree.
            if (side.owner == Owner::Nested) {
                parent = Node::Create("Child", holder);
                parent->AddComponent<Body>();
            }
            Collider* collider = Box(name, at, {1.0f, 1.0f}, side.trigger, parent);
            if (side.owner == Owner::Kinematic) collider->GetNode()->AddComponent<Body>();
            if (side.owner == Owner::Dynamic) collider->GetNode()->AddComponent<Body>(BodyType::Dynamic);
            return collider;
        };
        Collider* a = make("A", c.a, {0.0f, 0.0f});
        // Half a unit off on each axis, so the boxes overlap in every case and only triggers and
        // bodies decide the result.
        Collider* b = make("B", c.b, {0.5f, 0.5f});
        Steps(1);
        EXPECT_EQ(world->ContactCount(), c.touches ? 1u : 0u);
        EXPECT_EQ(world->ContactsOf(a).size(), c.touches ? 1u : 0u);
        // The boxes come before the holder, which may be the parent of one or both of them.
        for (Node* node : {a->GetNode(), b->GetNode(), holder}) node->Destroy();
        Steps(1);
        EXPECT_EQ(world->ContactCount(), 0u);
    }
}

TEST_F(PhysicsContacts, TurnedAndMirroredBoxesMeetWhereTheyAreDrawn) {
    Collider* trigger = Box("Trigger", {0.0f, 0.0f}, {2.0f, 0.2f}, true);
    trigger->GetNode()->AddComponent<Body>();
    trigger->GetNode()->SetRotation(45.0f);  // a thin bar from (-0.7, -0.7) to (0.7, 0.7)
    // The centre lies 1.2 / sqrt(2), about 0.85, from the bar's long axis. The box reaches about
    // 0.28 towards it and the bar 0.1, so a gap remains, though the bar's upright bounds reach to
    // about 0.78 on each axis.
    Collider* box = Box("Box", {0.6f, -0.6f}, {0.4f, 0.4f});
    Steps(1);
    EXPECT_EQ(world->ContactCount(), 0u) << "inside the bar's bounds, but off the bar";
    box->GetNode()->SetPosition(glm::vec2(0.6f, 0.6f));
    Steps(1);
    EXPECT_EQ(world->ContactCount(), 1u);

    // Mirrored: the offset to the right of the node lies to its left in the world.
    Node* mirrored = Node::Create("Mirrored");
    mirrored->SetPosition(glm::vec2(10.0f, 0.0f));
    mirrored->SetLocalScale({-1.0f, 1.0f});
    // The world centre is 10 - 2 = 8, so the box covers x from 7.5 to 8.5; without the mirroring
    // it would lie at 12, on the other box.
    auto* side = mirrored->AddComponent<Collider>(glm::vec2(2.0f, 0.0f), glm::vec2(1.0f, 1.0f), true);
    mirrored->AddComponent<Body>();
    Collider* left = Box("Left", {8.0f, 0.0f}, {0.5f, 0.5f});
    Collider* right = Box("Right", {12.0f, 0.0f}, {0.5f, 0.5f});
    Steps(1);
    auto touching = world->ContactsOf(side);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0], left);
    EXPECT_TRUE(world->ContactsOf(right).empty());
}

TEST_F(PhysicsContacts, KeptNodesHearTheirContactsWithTheDepartingSceneEnd) {
    std::vector<std::string> lines;
    // The next scene builds nothing, so whatever is left after the change was kept from this one.
    engine.RegisterScene("next", [] {});
    Collider* keptTrigger = Box("Kept", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    keptTrigger->GetNode()->AddComponent<Body>();
    keptTrigger->GetNode()->AddComponent<ContactLog>(&lines);
    keptTrigger->GetNode()->KeepAcrossScenes();
    Collider* leaving = Box("Leaving", {0.5f, 0.0f}, {1.0f, 1.0f});
    leaving->GetNode()->AddComponent<ContactLog>(&lines);
    Steps(1);
    // The kept node carries both its collider and its body and still hears the contact once. The
    // leaving box has no body, so only its collider's node hears.
    EXPECT_EQ(Sorted(lines), Sorted({"enter Kept Leaving", "enter Leaving Kept"}));
    lines.clear();
    engine.LoadScene("next");
    Steps(1);
    EXPECT_EQ(lines, std::vector<std::string>{"exit Kept Leaving"}) << "the departing scene hears nothing";
    EXPECT_EQ(world->ContactCount(), 0u);
}

TEST_F(PhysicsContacts, CopiesOfATemplateCarryTheirBoxesBodiesAndJoints) {
    auto model = Node::CreateDetached("Template");
    auto* body = model->AddComponent<Body>(BodyType::Dynamic);
    body->mass = 2.5f;
    Node* part = Node::Create("Part", model.get());
    auto* box = part->AddComponent<Collider>(glm::vec2(0.1f, 0.2f), glm::vec2(0.3f, 0.4f), true);
    // Switched off in the template so that the copy's enabled state is tested as well; it is
    // turned on again further down to take part in contacts.
    box->SetEnabled(false);
    auto* joint = part->AddComponent<HingeJoint>(body, glm::vec2(0.5f, 0.0f));

    // The joint refers to another component of the same tree, so cloning has to redirect that
    // reference as well as copy the plain values.
    Node* copy = model->Clone(nullptr);
    auto* copiedBody = copy->GetComponent<Body>();
    auto* copiedBox = copy->Find("Part")->GetComponent<Collider>();
    auto* copiedJoint = copy->Find("Part")->GetComponent<HingeJoint>();
    ASSERT_TRUE(copiedBody && copiedBox && copiedJoint);
    EXPECT_EQ(copiedBody->type, BodyType::Dynamic);
    EXPECT_EQ(copiedBody->mass, 2.5f);
    EXPECT_EQ(copiedBox->offset, box->offset);
    EXPECT_EQ(copiedBox->size, box->size);
    EXPECT_TRUE(copiedBox->isTrigger);
    EXPECT_FALSE(copiedBox->Enabled());
    EXPECT_EQ(copiedJoint->connectedBody.Get(), copiedBody) << "points into the copy, not the template";
    EXPECT_EQ(copiedJoint->anchor, joint->anchor);
    // The box sits on the part and the body on the part's parent, so the body is found by looking
    // up the tree.
    EXPECT_EQ(copiedBox->AttachedBody(), copiedBody);

    copiedBox->SetEnabled(true);
    // Spans y from -0.5 to 0.5, while the copied box covers 0 to 0.4 around its offset, so they
    // overlap from the first step.
    Box("Ground", {0.0f, 0.0f}, {4.0f, 1.0f});
    Steps(1);
    EXPECT_EQ(world->ContactsOf(copiedBox).size(), 1u) << "the copy takes part at once";
}

// Uses no fixture, because the fixture installs physics before any node exists and this test needs
// the opposite order.
TEST(PhysicsInstall, TakesInWhatWasBuiltBeforeIt) {
    Engine engine(test_support::HeadlessEngine());
    Collider* trigger = PhysicsFixture::Box("Trigger", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    trigger->GetNode()->AddComponent<Body>();
    Collider* kept = PhysicsFixture::Box("Kept", {0.5f, 0.0f}, {1.0f, 1.0f});
    kept->GetNode()->KeepAcrossScenes();
    PhysicsWorld* world = PhysicsWorld::Install(engine);
    EXPECT_EQ(PhysicsWorld::Install(engine), world) << "once per engine";
    engine.Frame(Time::FIXED_DELTA);
    EXPECT_EQ(world->ContactCount(), 1u);
    // The trigger covers x from -0.5 to 0.5 and the kept box 0 to 1, so the point at 0.2 lies in
    // both.
    EXPECT_EQ(PhysicsWorld::OverlapPoint({0.2f, 0.0f}, ALL_LAYERS).size(), 2u);
}
