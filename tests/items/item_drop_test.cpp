/*
 * Drives items through a full drag and release and checks what each drop ends in: worn, placed on
 * a platform, combined with another item, or fallen to the ground. Drop does the whole gesture in
 * one call, while the trolley test splits it into Carry, TouchMove and TouchUp to change the
 * contacts before release. Tests that loop over variants remove their items after each round, so
 * that the next one starts without them.
 */
#include "engine/physics/collider.h"
#include "item_scene.h"
#include "test_kinds.h"

namespace {

using ItemDrop = ItemScene;

TEST_F(ItemDrop, AHatThatIsAlsoFoodGoesOnTheHeadWhicheverContactComesFirst) {
    Patient* patient = MakePatient(*this);
    auto* hat = Make(Config("hat",
                            [](ItemData& c) {
                                c.canPutHead = true;
                                c.canEat = true;
                            }),
                     {6, 0}, {0.6f, 0.6f});
    // Both wearing and eating are open to this item at the patient's head; wearing must win, so
    // nothing is recorded as eaten.
    Drop(hat, {0, 1.2f});
    EXPECT_EQ(hat->ParentItem(), patient);
    EXPECT_EQ(hat->GetAttachType(), BaseItem::AttachType::PutHead);
    EXPECT_TRUE(patient->eaten.empty());
    EXPECT_TRUE(IsLive(hat));
}

TEST_F(ItemDrop, TheNearerPlatformIsTriedFirstUnlessTheOtherComesFirstByForce) {
    for (bool forceFar : {false, true}) {
        SCOPED_TRACE(forceFar ? "far shelf forced" : "plain");
        auto farConfig = ShelfConfig("far");
        // The flag outranks depth: the far shelf is tried first although its z is larger.
        farConfig->collForceFront = forceFar;
        BaseItem* far = MakeShelf(farConfig, {10, 0}, 2.0f, 2.0f);
        BaseItem* near = MakeShelf(ShelfConfig("near"), {10, 0}, 2.0f, 1.5f);
        ASSERT_LT(Z(near), Z(far));
        BaseItem* cup = Make(Config("cup"), {14, 0}, {0.5f, 0.5f});
        // Released at 2.3, above both surfaces, so either shelf could catch the cup. The resting
        // height then tells which one did: 2.0 for the far one, 1.5 for the near one.
        Drop(cup, {10, 2.3f});
        EXPECT_EQ(cup->ParentItem(), forceFar ? far : near);
        EXPECT_NEAR(Where(cup).y, forceFar ? 2.0f : 1.5f, 1e-4f);
        for (BaseItem* item : {far, near, cup}) RemoveItem(item, true);
        Frames(1);
    }
}

TEST_F(ItemDrop, ACharacterIsNeverThrownAway) {
    Bin* bin = MakeBin(*this, {5, 0});
    auto config = PatientConfig();
    // Allowed by the config on purpose, so that the refusal can only come from the item being a
    // character.
    config->canDestroy = true;
    auto* patient = Make<Patient>(config, {-5, 0}, {0.8f, 2.0f});
    Drop(patient, {5, 0.5f});
    ASSERT_TRUE(IsLive(patient));
    EXPECT_EQ(patient->ParentItem(), nullptr);
    EXPECT_EQ(bin->shakes, 0);
    EXPECT_NEAR(Where(patient).y, 0.0f, 1e-4f);
}

TEST_F(ItemDrop, TwoItemsCombineWhicheverIsDroppedOnTheOther) {
    for (bool breadDragged : {true, false}) {
        SCOPED_TRACE(breadDragged ? "bread on cheese" : "cheese on bread");
        // One rule is shared by both items and names cheese first, so one of the two rounds drops
        // them against the order in the rule.
        auto rules = std::vector<ComposeData>{{"cheese", "bread", "sandwich"}};
        auto bread = Make(Config("bread", [&](ItemData& c) { c.composeData = rules; }), {-3, 0});
        auto cheese = Make(Config("cheese", [&](ItemData& c) { c.composeData = rules; }), {3, 0});
        // The result's config has to be known beforehand, since the sandwich is created from it
        // during the drop.
        known = {Config("sandwich")};
        BaseItem* dragged = breadDragged ? bread : cheese;
        BaseItem* stays = breadDragged ? cheese : bread;
        // Read before the drop, because the item that stays is used up by the combination.
        glm::vec2 target = Where(stays);
        Drop(dragged, target + glm::vec2(0.2f, 0.3f));
        BaseItem* sandwich = GetItemById("sandwich");
        ASSERT_NE(sandwich, nullptr);
        // The result stands where the waiting item stood, not where the finger let go: with the
        // cheese waiting at x 3 the release is at 3.2, and the sandwich is expected at 3.
        EXPECT_NEAR(Where(sandwich).x, target.x, 1e-4f);
        EXPECT_FALSE(IsLive(bread));
        EXPECT_FALSE(IsLive(cheese));
        RemoveItem(sandwich, true);
        Frames(1);
    }
}

TEST_F(ItemDrop, NothingCombinesWhileItCarriesSomething) {
    auto rules = std::vector<ComposeData>{{"bread", "cheese", "sandwich"}};
    auto bread = Make(Config("bread", [&](ItemData& c) { c.composeData = rules; }), {-3, 0});
    auto crumb = Make(Config("crumb"), {-3, 1}, {0.2f, 0.2f});
    auto cheese = Make(Config("cheese", [&](ItemData& c) { c.composeData = rules; }), {3, 0});
    known = {Config("sandwich")};
    // The load is the only obstacle: the rule, the known result and the drop offset match those of
    // a pair that does combine.
    ASSERT_TRUE(bread->AttachItem(crumb, DepthType::Front, BaseItem::AttachType::Place, false));
    Drop(bread, Where(cheese) + glm::vec2(0.2f, 0.3f));
    EXPECT_EQ(GetItemById("sandwich"), nullptr);
    EXPECT_TRUE(IsLive(bread));
    EXPECT_TRUE(IsLive(cheese));
    EXPECT_EQ(crumb->ParentItem(), bread);
}

// A patient's head leaves a bed's area while her body still lies over it, say: the bed is still touched.
TEST_F(ItemDrop, APlatformStaysTouchedWhileAnyPartOfTheItemIsOverIt) {
    auto config = ShelfConfig("trolley");  // one that can be moved: what falls behind it is not put on it for that
    config->canDrag = true;
    BaseItem* shelf = MakeShelf(config, {10, 0}, 2.0f, 1.5f);  // its area reaches from 1.5 to 3
    BaseItem* cup = Make(Config("cup"), {14, 0}, {0.5f, 0.5f});
    // A part of its own that reaches higher, a trigger as a character's head is.
    engine::Node* top = engine::Node::Create("Top", cup->Model());
    top->SetLocalPosition(glm::vec2(0.0f, 1.0f));
    // The part spans 1.0 to 1.4 above the cup's origin. With the cup at 1.6 it reaches from 2.6 to
    // 3.0, inside the area; at 2.3 it reaches from 3.3 to 3.7, wholly above it.
    top->AddComponent<engine::Collider>(glm::vec2(0.0f, 0.2f), glm::vec2(0.3f, 0.4f))->isTrigger = true;
    TouchEventData touch = Carry(cup, {10, 1.6f});  // both the cup and its top over the area
    touch.curPos = {10, 2.3f};                      // the top above it, the cup still in it
    cup->TouchMove(touch);
    // Time passes before the release so that the top's leaving is noticed while the cup is still
    // held. Forgetting the shelf at that moment would send the cup to the ground.
    Seconds(1.0f);
    cup->TouchUp(touch);
    Seconds(2.0f);
    EXPECT_EQ(cup->ParentItem(), shelf);
    EXPECT_NEAR(Where(cup).y, 1.5f, 1e-4f);
}

TEST_F(ItemDrop, WithNothingTouchedItFallsToTheGround) {
    BaseItem* cup = Make(Config("cup"), {0, 0});
    Drop(cup, {4, 3});
    EXPECT_NEAR(Where(cup).x, 4.0f, 1e-4f);
    EXPECT_NEAR(Where(cup).y, 0.0f, 1e-4f);
    // The archive must hold the landing height too, not the height of release.
    EXPECT_NEAR(cup->Archive().y, 0.0f, 1e-4f);
    EXPECT_GT(Z(cup), -1.0f) << "no longer at drag depth";
}

}  // namespace
