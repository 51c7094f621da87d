/*
 * Simulates a cable of hinged links between a machine and a tool, and checks that it settles,
 * sleeps, follows, lets go and disappears as it should. The fixture writes the cable as node
 * properties on a template, turns them into bodies and joints, clones the result and ties the last
 * hinge to the tool. The tests then step the engine through one helper that also reports the
 * fastest link. Each such call moves the simulation on, so the order of the calls is part of every
 * test.
 */
#include <glm/geometric.hpp>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_properties.h"
#include "engine/physics/rope_world.h"
#include "physics_fixture.h"

using namespace engine;

namespace {

constexpr int LINKS = 8;
constexpr float LINK_LENGTH = 0.25f;
// Eight links of 0.25 make 2 units, the longest straight span the cable can cover with its joints
// closed.
constexpr float REACH = LINKS * LINK_LENGTH;
constexpr float DT = Time::FIXED_DELTA;

/// A machine with a cable of eight links drawn straight out to the right, made from node properties the way a
/// template carries them, and a tool part whose body the cable's end is tied to.
struct PhysicsRope : PhysicsFixture {
    Node* machine = nullptr;
    // Made by the member initialiser, after the base class has built the engine; it stays in place
    // when the cable is rebuilt.
    Node* tool = Node::Create("Tool");
    HingeJoint* tie = nullptr;
    std::vector<Node*> links;

    /// Links side by side under the rope node, or each under the one before it.
    static std::unique_ptr<Node> MakeTemplate(bool nested) {
        auto root = Node::CreateDetached("Machine");
        root->SetProperty("body", "kinematic");
        Node* parent = Node::Create("Rope", root.get());
        for (int i = 0; i < LINKS; ++i) {
            Node* link = Node::Create("Link" + std::to_string(i), parent);
            // A nested link is placed relative to the link before it, so it is always one length
            // on; links side by side are measured from the rope node. Link 3 lands at x = 0.75
            // either way.
            link->SetLocalPosition(
                glm::vec2(nested && i > 0 ? LINK_LENGTH : LINK_LENGTH * static_cast<float>(i), 0.0f));
            link->SetProperty("body", "dynamic");
            link->SetProperty("body-mass", "0.2");
            // Names the node to hang from: the first link takes the machine, and link 3 takes
            // "Link2".
            link->SetProperty("hinge", i == 0 ? "Machine" : "Link" + std::to_string(i - 1));
            if (nested) parent = link;
        }
        // Sits under the last link in both layouts, at its far end: 1.75 + 0.25 = 2 from the
        // machine.
        Node* end = Node::Create("Tie", nested ? parent : parent->Child(LINKS - 1));
        end->SetLocalPosition(glm::vec2(LINK_LENGTH, 0.0f));
        end->SetProperty("hinge", "");
        // Runs once the whole tree stands, because the hinge properties refer to other nodes by
        // name.
        ApplyPhysicsProperties(*root);
        return root;
    }

    void Build(bool nested) {
        // Removes the cable of an earlier call, so that the world holds only one when links are
        // counted.
        if (machine) machine->DestroyImmediate();
        // The template is a temporary that dies at the end of this statement, so the copy must not
        // refer to any of its bodies.
        machine = MakeTemplate(nested)->Clone(nullptr);
        links.clear();
        for (int i = 0; i < LINKS; ++i) {
            std::vector<Body*> bodies;
            machine->GetComponentsInChildren(bodies);
            // Entry 0 is the machine's own body, so link i is entry i + 1. This relies on parents
            // being listed before children and on the links keeping their order, and it holds for
            // both layouts.
            links.push_back(bodies[static_cast<size_t>(i) + 1]->GetNode());
        }
        tie = links.back()->Find("Tie")->GetComponent<HingeJoint>();
        // The tool is 1.5 from the machine and the cable 2 long, so half a unit of slack is left
        // to sag.
        tool->SetPosition(glm::vec2(1.5f, 0.0f));
        tie->Tie(tool->GetComponent<Body>());
    }

    PhysicsRope() {
        // Has to come before the build, which ties the cable to this body.
        tool->AddComponent<Body>();
        Build(false);
    }

    Node* Link(int i) const { return links[static_cast<size_t>(i)]; }
    /// How far the cable's end lies from the tool part it is tied to.
    float TieGap() const {
        return glm::distance(tie->GetNode()->TransformPoint({0.0f, 0.0f}), glm::vec2(tool->Position()));
    }
    // Begins with the gap at the tool and then compares each link's origin with the far end of the
    // link before it. The joint between the machine and the first link is not measured.
    float WorstJointGap() const {
        float worst = TieGap();
        for (int i = 1; i < LINKS; ++i)
            worst = std::max(
                worst, glm::distance(glm::vec2(Link(i)->Position()), Link(i - 1)->TransformPoint({LINK_LENGTH, 0.0f})));
        return worst;
    }
    std::vector<glm::vec2> Positions() const {
        std::vector<glm::vec2> out;
        out.reserve(LINKS);
        for (int i = 0; i < LINKS; ++i) out.emplace_back(Link(i)->Position());
        return out;
    }
    /// Steps while moving the tool by `move` each step; the fastest any link moved, in units per second.
    float FastestLink(int steps, glm::vec2 move = glm::vec2(0.0f)) {
        float fastest = 0.0f;
        for (int s = 0; s < steps; ++s) {
            // Speed comes from the change of position over a whole step, so a sudden jump counts
            // as much as real motion: 0.1 units in a step of 0.02 seconds is 5 units per second.
            std::vector<glm::vec2> before = Positions();
            tool->SetPosition(glm::vec2(tool->Position()) + move);
            Steps(1);
            std::vector<glm::vec2> after = Positions();
            for (int i = 0; i < LINKS; ++i) fastest = std::max(fastest, glm::distance(before[i], after[i]) / DT);
        }
        return fastest;
    }
};

}  // namespace

TEST_F(PhysicsRope, APropertyBuiltCableSettlesUnderItsTieAndFallsAsleep) {
    for (bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "links nested" : "links side by side");
        Build(nested);
        EXPECT_EQ(Link(0)->GetComponent<HingeJoint>()->connectedBody.Get(), machine->GetComponent<Body>());
        EXPECT_EQ(Link(3)->GetComponent<HingeJoint>()->connectedBody.Get(), Link(2)->GetComponent<Body>())
            << "the copy's joints tie the copy's links";
        Steps(1);
        EXPECT_EQ(world->Ropes().LinkCount(), LINKS);
        EXPECT_LT(WorstJointGap(), 0.06f) << "laid out between its ends when tied";

        float fastest = FastestLink(300);
        EXPECT_LT(fastest, 5.0f);
        EXPECT_EQ(world->Ropes().AwakeLinkCount(), 0) << "asleep after six seconds at rest";
        EXPECT_LT(WorstJointGap(), 0.02f);
        EXPECT_LT(Link(LINKS / 2)->Position().y, -0.3f) << "it sags";

        std::vector<glm::vec2> resting = Positions();
        Steps(50);
        // Compares the floats exactly, which holds only if sleeping links are not moved at all.
        EXPECT_EQ(Positions(), resting) << "a sleeping cable stays exactly where it lies";
    }
}

TEST_F(PhysicsRope, DraggingTheToolFarAwayNeverThrashesTheCable) {
    // Lets the cable settle first, so that the speeds measured below come from the drag and not
    // from the first fall.
    FastestLink(200);
    // Out to (30, 5) in half a second, then held there.
    glm::vec2 move = glm::vec2(28.5f, 5.0f) / 25.0f;
    // About 1.157 units per step of 0.02 seconds, or some 58 units per second; the links have to
    // stay below half of that.
    float fingerSpeed = glm::length(move) / DT;
    float dragging = FastestLink(25, move);
    // The cable may still swing during these two seconds; only the stretch after them has to be
    // nearly still.
    float holding = FastestLink(100);
    float settled = FastestLink(50);
    EXPECT_LT(dragging, 0.5f * fingerSpeed) << "the links only follow where the end is held";
    EXPECT_LT(holding, 12.0f);
    EXPECT_LT(settled, 0.1f) << "a taut cable comes to rest instead of jittering";
    // Measured from the first link's origin to the cable's end, which has to lie between 1.8 and 2
    // units: almost straight, but not stretched.
    float span = glm::distance(glm::vec2(Link(0)->Position()), tie->GetNode()->TransformPoint({0.0f, 0.0f}));
    EXPECT_LT(span, REACH) << "its end is held short of the tool";
    EXPECT_GT(span, 0.9f * REACH);
    EXPECT_LT(WorstJointGap() - TieGap(), 0.02f) << "the links themselves stay joined";
}

TEST_F(PhysicsRope, SwitchingTheJointOffAndOnReseatsTheCableOnTheToolsPlace) {
    FastestLink(100);
    tie->SetEnabled(false);
    FastestLink(100);
    EXPECT_GT(TieGap(), 0.3f) << "untied, the end hangs free";
    // About 1.12 units from the machine, so the cable is long enough to reach it.
    tool->SetPosition(glm::vec2(-1.0f, -0.5f));
    // Nothing here enables the joint again by hand, so this call alone has to bring the tie back.
    tie->Reseat();
    Steps(1);
    EXPECT_LT(TieGap(), 0.06f) << "laid out on the tool's new place at once";
    EXPECT_LT(FastestLink(150), 5.0f);
    EXPECT_LT(WorstJointGap(), 0.02f);
}

TEST_F(PhysicsRope, ACableGoesWhenItsMachineIsDestroyed) {
    Steps(2);
    machine->Destroy();
    Steps(2);
    EXPECT_EQ(world->Ropes().LinkCount(), 0);
    // The tool outlives the cable that was tied to it, and moving it must still work once the
    // joint is gone.
    tool->SetPosition(glm::vec2(3.0f, 0.0f));
    Steps(2);
}
