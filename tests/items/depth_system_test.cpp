/*
 * Checks how DepthSystem nodes turn a tree of items into z values, where a smaller z is nearer the
 * viewer. Some tests go through whole items and DepthManager's layer sort, others hang bare
 * DepthSystem nodes under a local root and read its front and back thickness. Each added subtree
 * adds to its parent's thickness and must take the same amount away again when it leaves or
 * changes side.
 */
#include <random>

#include "item_scene.h"

namespace {

using ItemDepth = ItemScene;

constexpr float GAP = 0.001f;
// A thousandth of GAP, so two items that swapped places or shared a slot could not pass.
constexpr float Z_TOLERANCE = 1e-6f;

TEST_F(ItemDepth, BehindItemsSortByHeightTheLowestClosestBehindTheLayer) {
    BaseItem* low = Make(Config("low"), {-4, 1});
    BaseItem* mid = Make(Config("mid"), {0, 2});
    BaseItem* high = Make(Config("high"), {4, 3});
    // Creation order and height order agree here: heights 1, 2 and 3 must give z 0.001, 0.002 and
    // 0.003.
    DepthManager::Instance().SortSceneLayer(true);
    EXPECT_NEAR(Z(low), 1 * GAP, Z_TOLERANCE);
    EXPECT_NEAR(Z(mid), 2 * GAP, Z_TOLERANCE);
    EXPECT_NEAR(Z(high), 3 * GAP, Z_TOLERANCE);
}

TEST_F(ItemDepth, AHeldItemStaysNearestWhenMoreItemsArePutInFront) {
    BaseItem* holder = Make(Config("holder"), {0, 0});
    BaseItem* held = Make(Config("held"), {0, 0});
    BaseItem* put = Make(Config("put"), {0, 0});
    ASSERT_TRUE(holder->AttachItem(held, DepthType::Front, BaseItem::AttachType::LeftHandTake, false));
    ASSERT_TRUE(holder->AttachItem(put, DepthType::Front, BaseItem::AttachType::Place, false));
    // The held item was attached first, so plain attach order would put the later one in front of
    // it.
    holder->Depth()->SortBaseNode();
    EXPECT_LT(Z(held), Z(put));
    EXPECT_LT(Z(put), Z(holder));
    // The Front list runs from far to near, so its last entry is the nearest node.
    EXPECT_EQ(holder->Depth()->Nodes(DepthType::Front).back(), held->Depth());
}

TEST_F(ItemDepth, RemovingGivesBackExactlyWhatAddingTook) {
    DepthSystem root(sceneRoot);
    std::vector<std::unique_ptr<engine::Node>> transforms;
    // Declared after the transforms, so these are destroyed before the engine nodes they point to.
    std::vector<std::unique_ptr<DepthSystem>> nodes;
    for (int i = 0; i < 12; ++i) {
        transforms.push_back(engine::Node::CreateDetached("n" + std::to_string(i)));
        nodes.push_back(std::make_unique<DepthSystem>(transforms.back().get()));
    }
    // Subtrees of mixed depth types, hung and taken down in a scrambled order many times over.
    std::mt19937 random(7);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    for (int round = 0; round < 400; ++round) {
        DepthSystem* node = nodes[pick(nodes.size())].get();
        // One pick in three is the root. The others may be the node itself or one of its
        // descendants, so refused requests are part of the mix.
        DepthSystem* parent = pick(3) == 0 ? &root : nodes[pick(nodes.size())].get();
        if (pick(2) == 0)
            parent->AddChildNode(node, static_cast<DepthType>(pick(4)), pick(4) == 0);
        else
            node->RemoveFromParent();
    }
    for (auto& node : nodes) node->RemoveFromParent();
    EXPECT_EQ(root.FrontThickness(), 0.0f);
    EXPECT_EQ(root.BackThickness(), 0.0f);
    // Exact equality is meant: thickness that gathered rounding error over 400 rounds would fail
    // here.
    for (auto& node : nodes) EXPECT_EQ(node->GetThickness(), GAP) << "a bare node is one gap thick";
}

TEST_F(ItemDepth, ReaddingUnderTheSameParentAndTypeChangesNothing) {
    DepthSystem root(sceneRoot);
    auto transform = engine::Node::CreateDetached("child");
    DepthSystem child(transform.get());
    root.AddChildNode(&child, DepthType::Behind, false);
    root.AddChildNode(&child, DepthType::Behind, false);
    EXPECT_EQ(root.Nodes(DepthType::Behind).size(), 1u);
    EXPECT_EQ(root.BackThickness(), GAP);
    // Changing the type moves the child: its gap leaves the back and appears in front, and is not
    // counted twice.
    root.AddChildNode(&child, DepthType::Front, false);
    EXPECT_EQ(root.BackThickness(), 0.0f);
    EXPECT_EQ(root.FrontThickness(), GAP);
}

TEST_F(ItemDepth, ANodeIsNeverHungBelowItself) {
    DepthSystem root(sceneRoot);
    auto ta = engine::Node::CreateDetached("a");
    auto tb = engine::Node::CreateDetached("b");
    DepthSystem a(ta.get()), b(tb.get());
    root.AddChildNode(&a, DepthType::Behind, false);
    a.AddChildNode(&b, DepthType::Front, false);
    b.AddChildNode(&a, DepthType::Front, false);
    a.AddChildNode(&a, DepthType::Front, false);
    EXPECT_EQ(a.ParentNode(), &root);
    EXPECT_EQ(b.ParentNode(), &a);
    EXPECT_EQ(b.BaseNode(), &root);
}

}  // namespace
