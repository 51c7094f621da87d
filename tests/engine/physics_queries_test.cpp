/*
 * Checks which boxes the ray, point and overlap queries return, and in what order. The queries are
 * static calls that see the nodes as they stand, so these tests build boxes and ask at once,
 * without running a step. Results are mostly compared as lists of node names, which makes their
 * order part of the check: distance first, then the lower world z. Other tests cover layer masks,
 * switched off boxes, and boxes that are turned, scaled or mirrored.
 */
#include <cmath>

#include "physics_fixture.h"

using namespace engine;

namespace {

using PhysicsQueries = PhysicsFixture;

constexpr int GROUND = 8;
constexpr int ITEM = 9;

// Keeps the order of the hits, so a comparison with a list of names also checks the sorting.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->GetNode()->Name());
    return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    names.reserve(colliders.size());
    for (const Collider* collider : colliders) names.push_back(collider->GetNode()->Name());
    return names;
}

}  // namespace

TEST_F(PhysicsQueries, HitsComeByDistanceThenNearestDepthAndARayStartingInsideHitsAtItsStart) {
    Box("Far", {6.0f, 0.0f}, {1.0f, 1.0f});
    // Shares its place with the next box, so both are hit at the same distance and depth alone
    // decides. It is made first, so order of creation would give the wrong answer.
    Box("Behind", {3.0f, 0.0f}, {1.0f, 1.0f})->GetNode()->SetWorldZ(0.002);
    Box("Front", {3.0f, 0.0f}, {1.0f, 1.0f}, true)->GetNode()->SetWorldZ(-0.001);
    Box("Floor", {0.0f, 0.0f}, {2.0f, 2.0f});

    // The ray starts inside the floor, which covers x from -1 to 1. The near edge of the next two
    // boxes is at 2.5, hence a distance of 2 although the direction has a length of 4.
    std::vector<RaycastHit> hits = PhysicsWorld::Raycast({0.5f, 0.0f}, {4.0f, 0.0f}, 20.0f, ALL_LAYERS);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Floor", "Front", "Behind", "Far"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].distance, 0.0f) << "starts inside";
    EXPECT_EQ(hits[0].point, glm::vec2(0.5f, 0.0f));
    EXPECT_NEAR(hits[1].distance, 2.0f, 1e-5f) << "the direction is normalised";
    EXPECT_NEAR(hits[1].point.x, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[3].distance, 5.0f, 1e-5f);

    // The ray ends at x = 0.5 + 4 = 4.5, and the far box begins at 5.5.
    EXPECT_EQ(Names(PhysicsWorld::Raycast({0.5f, 0.0f}, {1.0f, 0.0f}, 4.0f, ALL_LAYERS)).size(), 3u)
        << "the segment ends short of the far box";
    // Coming from outside, the ray meets the floor's left edge at x = -1 first.
    EXPECT_EQ(PhysicsWorld::RaycastFirst({-5.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, ALL_LAYERS)->collider->GetNode()->Name(),
              "Floor");
    EXPECT_FALSE(PhysicsWorld::RaycastFirst({0.0f, 5.0f}, {1.0f, 0.0f}, 20.0f, ALL_LAYERS).has_value());
}

TEST_F(PhysicsQueries, PointCastsFindEveryBoxAtThePointNearestFirst) {
    Box("Table", {0.0f, 0.0f}, {4.0f, 2.0f})->GetNode()->SetWorldZ(0.5);
    Box("Cup", {0.5f, 0.0f}, {1.0f, 1.0f})->GetNode()->SetWorldZ(-0.5);
    Box("Lamp", {3.0f, 0.0f}, {1.0f, 1.0f});
    // With a zero direction the length has no effect: the lamp starts at x = 2.5, well within 15,
    // and is not hit.
    std::vector<RaycastHit> hits = PhysicsWorld::Raycast({0.6f, 0.1f}, {0.0f, 0.0f}, 15.0f, ALL_LAYERS);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Cup", "Table"}));
    for (const RaycastHit& hit : hits) EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(Names(PhysicsWorld::OverlapPoint({0.6f, 0.1f}, ALL_LAYERS)), (std::vector<std::string>{"Cup", "Table"}));
    EXPECT_TRUE(PhysicsWorld::OverlapPoint({9.0f, 9.0f}, ALL_LAYERS).empty());
}

TEST_F(PhysicsQueries, MasksDisabledAndInactiveBoxesAndSameFrameMoves) {
    Collider* ground = Box("Ground", {0.0f, -1.0f}, {10.0f, 1.0f});
    ground->GetNode()->SetLayer(GROUND);
    Collider* item = Box("Item", {0.0f, 0.0f}, {1.0f, 1.0f});
    item->GetNode()->SetLayer(ITEM);
    // From y = 2 the ray meets the item's top at 0.5 and then the ground's top at -0.5, so both
    // are in reach and only the mask or their state can leave one out.
    auto down = [](LayerMask mask) { return Names(PhysicsWorld::Raycast({0.0f, 2.0f}, {0.0f, -1.0f}, 20.0f, mask)); };

    EXPECT_EQ(down(LayerBit(GROUND)), std::vector<std::string>{"Ground"});
    EXPECT_EQ(down(LayerBit(ITEM) | LayerBit(GROUND)), (std::vector<std::string>{"Item", "Ground"}));
    // Both boxes were moved to other layers above, so nothing is left on layer 0.
    EXPECT_TRUE(down(LayerBit(0)).empty());
    item->SetEnabled(false);
    EXPECT_EQ(down(ALL_LAYERS), std::vector<std::string>{"Ground"});
    // Each box is switched off on its own, the item by its collider and the ground by its node, so
    // the two ways of hiding a box are told apart.
    item->SetEnabled(true);
    ground->GetNode()->SetActive(false);
    EXPECT_EQ(down(ALL_LAYERS), std::vector<std::string>{"Item"});
    // No frame between the move and the cast.
    item->GetNode()->SetPosition(glm::vec2(5.0f, 0.0f));
    EXPECT_TRUE(down(ALL_LAYERS).empty());
    item->GetNode()->SetLayer(40);
    EXPECT_TRUE(PhysicsWorld::OverlapPoint({5.0f, 0.0f}, ALL_LAYERS).empty()) << "no layer above 31 is on any mask";
}

TEST_F(PhysicsQueries, TurnedScaledAndMirroredBoxesAreHitWhereTheyAreDrawn) {
    Collider* diamond = Box("Diamond", {0.0f, 0.0f}, {2.0f, 2.0f});
    diamond->GetNode()->SetRotation(45.0f);
    std::optional<RaycastHit> hit = PhysicsWorld::RaycastFirst({-5.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, ALL_LAYERS);
    ASSERT_TRUE(hit);
    // A square of side 2 turned by 45 degrees points a corner at the ray, sqrt(2) from its centre,
    // so the hit comes after about 3.586 instead of 4.
    EXPECT_NEAR(hit->distance, 5.0f - std::sqrt(2.0f), 1e-4f);
    // The turned square holds points with |x| + |y| up to about 1.414, and here the sum is 1.8,
    // while the upright bounds reach 1.414 on each axis.
    EXPECT_TRUE(PhysicsWorld::OverlapPoint({0.9f, 0.9f}, ALL_LAYERS).empty()) << "a corner of the bounds, off the box";
    // Taken out because the rays and points below use the same axis.
    diamond->GetNode()->SetActive(false);

    // A mirrored parent, a scaled child and an offset box: the box lies at world x -2 * 1.5 - 0.5 = -3.5, 1.5 wide.
    Node* mirrored = Node::Create("Mirrored");
    mirrored->SetLocalScale({-1.0f, 1.0f});
    Node* part = Node::Create("Part", mirrored);
    part->SetLocalScale({1.5f, 1.5f});
    part->SetLocalPosition(glm::vec2(0.5f, 0.0f));
    part->AddComponent<Collider>(glm::vec2(2.0f, 0.0f), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(Names(PhysicsWorld::OverlapPoint({-3.5f, 0.0f}, ALL_LAYERS)), std::vector<std::string>{"Part"});
    EXPECT_TRUE(PhysicsWorld::OverlapPoint({3.5f, 0.0f}, ALL_LAYERS).empty());
    hit = PhysicsWorld::RaycastFirst({-10.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, ALL_LAYERS);
    ASSERT_TRUE(hit);
    // The left edge is half the scaled width from the centre: -3.5 - 0.75 = -4.25.
    EXPECT_NEAR(hit->point.x, -4.25f, 1e-4f);

    // A box squashed to nothing is seen by nothing, and never reaches the overlap test.
    part->SetLocalScale({0.0f, 1.5f});
    EXPECT_TRUE(PhysicsWorld::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, ALL_LAYERS).empty());
    EXPECT_TRUE(PhysicsWorld::OverlapBox({-3.5f, 0.0f}, {4.0f, 4.0f}, 0.0f, ALL_LAYERS).empty());
}

TEST_F(PhysicsQueries, OverlapBoxTurnsWithItsAngle) {
    Box("Left", {-1.0f, 0.0f}, {0.2f, 0.2f});
    // Nearer in depth than the left box, so it comes first in the overlap result although it was
    // made later.
    Box("Right", {1.0f, 0.0f}, {0.2f, 0.2f})->GetNode()->SetWorldZ(-1.0);
    Box("Above", {0.0f, 1.0f}, {0.2f, 0.2f});
    // Reaches 1.25 to each side but only 0.25 up, short of the upper box, which starts at 0.9.
    // Turned by 90 degrees the reaches swap, and only the upper box is left.
    EXPECT_EQ(Names(PhysicsWorld::OverlapBox({0.0f, 0.0f}, {2.5f, 0.5f}, 0.0f, ALL_LAYERS)),
              (std::vector<std::string>{"Right", "Left"}));
    EXPECT_EQ(Names(PhysicsWorld::OverlapBox({0.0f, 0.0f}, {2.5f, 0.5f}, 90.0f, ALL_LAYERS)),
              std::vector<std::string>{"Above"});
}
