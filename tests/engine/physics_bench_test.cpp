/*
 * Times the physics step and the ray queries over a field of items and prints the figures. The
 * phases run on the same nodes in a fixed order: at rest, with one item dragged, queries, then
 * with all boxes solid, and each phase inherits the changes of the one before. Durations are
 * printed but not checked, so a slow machine does not fail the test; it only requires that the
 * drag met something and that the casts hit something.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "physics_fixture.h"

using namespace engine;

namespace {

using PhysicsBench = PhysicsFixture;

// Three rows of a hundred; a row runs from x = 0 to 99 * 1.5 = 148.5.
constexpr int ITEMS = 300;
constexpr int PER_ROW = 100;
constexpr float SPACING = 1.5f;
constexpr int STEPS = 500;
constexpr int ITEM_LAYER = 9;
constexpr int PART_LAYER = 12;
constexpr int GROUND_LAYER = 8;

/// An item as the game builds one: a root with a body, a model with its touch box, and three trigger parts.
Node* MakeItem(int index) {
    Node* item = Node::Create("Item" + std::to_string(index));
    item->AddComponent<Body>();
    // Item 250 falls in row 2, column 50, and so stands at (75, 4).
    int row = index / PER_ROW, column = index % PER_ROW;
    item->SetPosition(glm::vec2(SPACING * static_cast<float>(column), 2.0f * static_cast<float>(row)));
    Node* model = Node::Create("Model", item);
    model->SetLayer(ITEM_LAYER);
    model->AddComponent<Collider>(glm::vec2(0.0f, 0.5f), glm::vec2(1.0f, 1.0f));
    const glm::vec2 parts[3] = {{-0.4f, 0.5f}, {0.4f, 0.5f}, {0.0f, 0.9f}};
    for (glm::vec2 at : parts) {
        Node* part = Node::Create("Part", model);
        part->SetLayer(PART_LAYER);
        part->SetLocalPosition(at);
        part->AddComponent<Collider>(glm::vec2(0.0f), glm::vec2(0.3f, 0.3f), true);
    }
    return item;
}

/// Microseconds of one fixed step, the median and the worst of `STEPS`, with `move` run before each.
template <typename Move>
std::pair<double, double> TimeSteps(PhysicsWorld& world, Move move) {
    std::vector<double> costs;
    for (int i = 0; i < STEPS; ++i) {
        // Runs before the clock starts, so the cost of moving nodes is not counted as part of the
        // step.
        move(i);
        auto start = std::chrono::steady_clock::now();
        world.FixedStep(Time::FIXED_DELTA);
        costs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(costs.begin(), costs.end());
    // With 500 sorted costs this is entry 250, the upper of the two middle ones, and the last
    // entry is the slowest step. The vector must not be empty.
    return {costs[costs.size() / 2], costs.back()};
}

}  // namespace

TEST_F(PhysicsBench, ThreeHundredItemsWithThreeTriggersEachOneDragged) {
    // Spans x from 75 - 80 = -5 to 155 with its top at y = 0, so it lies under every column.
    Collider* ground = Box("Ground", {75.0f, -0.5f}, {160.0f, 1.0f});
    ground->GetNode()->SetLayer(GROUND_LAYER);
    std::vector<Node*> items;
    items.reserve(ITEMS);
    for (int i = 0; i < ITEMS; ++i) items.push_back(MakeItem(i));

    auto [restMedian, restWorst] = TimeSteps(*world, [](int) {});
    size_t restingPairs = world->ContactCount();

    Node* dragged = items[0];
    Collider* touch = dragged->Find("Model")->GetComponent<Collider>();
    // Two solid boxes make no contact, so the dragged box has to be a trigger to meet the solid
    // boxes of other items as well as their parts.
    touch->isTrigger = true;
    dragged->SetWorldZ(-5.0);
    size_t most = 0;
    auto [dragMedian, dragWorst] = TimeSteps(*world, [&](int i) {
        // The last step puts the item at 0.3 * 499 = 149.7, just past the last column at 148.5, so
        // the drag sweeps the whole row.
        dragged->SetPosition(glm::vec2(0.3f * static_cast<float>(i), 1.0f));
        most = std::max(most, world->ContactsOf(touch).size());
    });

    auto start = std::chrono::steady_clock::now();
    size_t hits = 0;
    const glm::vec2 directions[4] = {{0.0f, -2.0f}, {-1.0f, -2.0f}, {1.0f, -2.0f}, {-2.0f, -1.0f}};
    // One search is 16 rays, four in each of the four directions. The total is divided by the 100
    // places, so the figure is per search and not per ray.
    for (int i = 0; i < 100; ++i)
        for (int d = 0; d < 16; ++d)
            hits += PhysicsWorld::Raycast({0.3f * static_cast<float>(i), 3.0f}, directions[d % 4], 20.0f,
                                          LayerBit(GROUND_LAYER))
                        .size();
    double searchMicros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 100.0;
    start = std::chrono::steady_clock::now();
    // A zero direction makes the cast a test of one point. The modulo keeps x between 0 and 0.3 *
    // 299 = 89.7.
    for (int i = 0; i < 1000; ++i)
        hits +=
            PhysicsWorld::Raycast({0.3f * static_cast<float>(i % 300), 0.5f}, {0.0f, 0.0f}, 15.0f, LayerBit(ITEM_LAYER))
                .size();
    double pointMicros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 1000.0;

    std::vector<Collider*> all;
    for (Node* item : items) item->GetComponentsInChildren(all);
    // This baseline has to come last, because it removes the triggers that the other phases depend
    // on.
    for (Collider* collider : all) collider->isTrigger = false;
    auto [solidMedian, solidWorst] = TimeSteps(*world, [](int) {});

    std::printf("[ bench    ] %d items, no triggers at all: fixed step %.1f us (worst %.1f)\n", ITEMS, solidMedian,
                solidWorst);
    // The 300 * 3 = 900 triggers are the parts alone; the touch box of the dragged item was still
    // solid when the figures at rest were taken.
    std::printf("[ bench    ] %d items, %d triggers: fixed step at rest %.1f us (worst %.1f), %zu resting pairs\n",
                ITEMS, ITEMS * 3, restMedian, restWorst, restingPairs);
    std::printf("[ bench    ] one dragged: fixed step %.1f us (worst %.1f), up to %zu contacts at once\n", dragMedian,
                dragWorst, most);
    std::printf(
        "[ bench    ] place search (16 rays of 20 on one layer) %.1f us; point cast on the item layer %.2f us\n",
        searchMicros, pointMicros);
    EXPECT_GT(most, 0u);
    EXPECT_GT(hits, 0u);
}
