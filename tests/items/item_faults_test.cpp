// Faults of the item base that play or a damaged save could bring about, and how each is kept from harm.
#include <cmath>
#include <limits>

#include "data/archive_object.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/game_const.h"
#include "item_scene.h"
#include "test_kinds.h"

namespace {

namespace Key = AttributeName;
using Attach = BaseItem::AttachType;
using ItemFaults = ItemScene;

// A shelf that can itself be dragged and placed, so that tests can stack one carrier on another
// and then move the lower one.
std::shared_ptr<ItemData> CarrierConfig(const std::string& id) {
    auto config = ItemScene::ShelfConfig(id);
    config->canDrag = true;
    config->placeType = 1;
    return config;
}

// The chain is tray, box, cup. Hanging the tray on itself, on its child or on its grandchild would
// close a loop in the tree, so each attempt must return false and leave the tray without a parent
// and directly under the scene root.
TEST_F(ItemFaults, AnItemIsNeverHungOnItselfOrOnAnythingItCarries) {
    BaseItem* tray = MakeShelf(CarrierConfig("tray"), {0, 0}, 2.0f, 0.3f);
    BaseItem* box = MakeShelf(CarrierConfig("box"), {0, 0.3f}, 1.0f, 0.8f);
    BaseItem* cup = Make(Config("cup"), {0, 1.1f}, {0.4f, 0.4f});
    ASSERT_TRUE(tray->AttachItem(box, DepthType::Ahead, Attach::Place, false));
    ASSERT_TRUE(box->AttachItem(cup, DepthType::Ahead, Attach::Place, false));
    EXPECT_FALSE(tray->AttachItem(tray, DepthType::Ahead, Attach::Place, false));
    EXPECT_FALSE(box->AttachItem(tray, DepthType::Ahead, Attach::Place, false));
    // The refusal does not depend on the attach type: Sit is turned down just as Place is.
    EXPECT_FALSE(cup->AttachItem(tray, DepthType::Ahead, Attach::Sit, false));
    EXPECT_EQ(tray->ParentItem(), nullptr);
    EXPECT_EQ(tray->GetNode()->Parent(), sceneRoot);
    // The platform check says no as well, so a drop can pass over the box before any attaching is
    // tried.
    EXPECT_FALSE(tray->CanPlaceOnPlatform(box));

    // Nodes left nested by a damaged save, with no links between the items, are refused the same way.
    BaseItem* lone = Make(Config("lone"), {5, 0});
    // Only the engine nodes are nested here: lone lies below the tray by way of cup and box, but
    // has no parent item. A check that followed item links alone would miss the loop, so the node
    // tree has to count too.
    lone->GetNode()->SetParent(cup->Model());
    EXPECT_FALSE(lone->AttachItem(tray, DepthType::Front, Attach::Place, false));
    EXPECT_EQ(tray->ParentItem(), nullptr);
}

TEST_F(ItemFaults, ATrayDroppedOverWhatItCarriesGoesOnToTheGround) {
    // A cabinet with a low shelf, carrying there a box that is wider than the cabinet and looks for items all
    // round: the box's area lies inside the cabinet's outline, so the box would take the cabinet.
    BaseItem* tray = MakeShelf(CarrierConfig("tray"), {0, 0}, 2.0f, 0.3f);
    // Height 2.5 with its centre at 1.25 makes the outline run from 0 to 2.5 above the tray's
    // origin. The box's surface, at 0.3 + 0.8 = 1.1, therefore lies within it.
    tray->Coll()->size.y = 2.5f;
    tray->Coll()->offset.y = 1.25f;
    auto boxConfig = CarrierConfig("box");
    boxConfig->checkDirType = 1;
    BaseItem* box = MakeShelf(boxConfig, {0, 0.3f}, 2.5f, 0.8f);
    ASSERT_TRUE(tray->AttachItem(box, DepthType::Ahead, Attach::Place, false));
    // With its own load ruled out as a platform, the tray must continue to y 0 and keep the box on
    // it, rather than stop in the air.
    Drop(tray, {6, 1.0f});
    EXPECT_EQ(tray->ParentItem(), nullptr);
    EXPECT_EQ(box->ParentItem(), tray);
    EXPECT_NEAR(Where(tray).x, 6.0f, 1e-4f);
    EXPECT_NEAR(Where(tray).y, 0.0f, 1e-4f);
}

// A carrier may vanish only if its load may vanish in the same way. A pill that can be destroyed
// goes into the bin with its box, while a cup without that permission holds back the box, and
// likewise for eating. A refused drop must leave the load attached and let the carrier fall to the
// ground.
TEST_F(ItemFaults, NothingIsThrownAwayOrEatenWithALoadThatMustStay) {
    struct Case {
        const char* name;
        std::function<void(ItemData&)> carrier;
        std::shared_ptr<ItemData> load;
        bool intoBin;  // else into the mouth
        bool gone;
    };
    auto canDestroy = [](ItemData& c) { c.canDestroy = true; };
    auto canEat = [](ItemData& c) { c.canEat = true; };
    const std::vector<Case> cases = {
        {"a tray carrying a patient", canDestroy, PatientConfig(), true, false},
        {"a box carrying a cup", canDestroy, Config("cup"), true, false},
        {"a pill box carrying its pill", canDestroy, Config("pill", canDestroy), true, true},
        {"a plate carrying a cup", canEat, Config("cup"), false, false},
        {"a sandwich carrying its cheese", canEat, Config("cheese", canEat), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Patient* patient = MakePatient(*this);
        Bin* bin = MakeBin(*this, {5, 0});
        BaseItem* carrier = Make(Config("carrier", c.carrier), {-6, 0}, {0.9f, 0.3f});
        BaseItem* load = Make(c.load, {-6, 0.3f}, {0.4f, 0.4f});
        ASSERT_TRUE(carrier->AttachItem(load, DepthType::Front, Attach::Place, false));
        // The bin stands at x 5 and the patient at x 0, so the drop point alone selects which of
        // the two is tried.
        Drop(carrier, c.intoBin ? glm::vec2(5, 0.6f) : glm::vec2(0, 1.2f));
        EXPECT_EQ(IsLive(carrier), !c.gone);
        EXPECT_EQ(IsLive(load), !c.gone);
        if (!c.gone) {
            EXPECT_EQ(load->ParentItem(), carrier);
            EXPECT_NEAR(Where(carrier).y, 0.0f, 1e-4f) << "the drop went on to the ground";
        }
        // Clears everything, including the patient and the bin, before the next case. The loop
        // walks a snapshot because RemoveItem changes the set of items on the way.
        for (BaseItem* item : items.Snapshot()) RemoveItem(item, true);
        Frames(1);
        (void)patient;
        (void)bin;
    }
}

// A save can come in the middle of a fall, so the records must hold the resting place and not the
// passing height. No frame runs between TouchUp and PackData, which keeps the cup high in the air
// while it is packed.
TEST_F(ItemFaults, AnItemSavedWhileFallingIsStoredWhereItWillLand) {
    BaseItem* cup = Make(Config("cup"), {0, 0}, {0.6f, 0.5f});
    BaseItem* crumb = Make(Config("crumb"), {0, 0.5f}, {0.2f, 0.2f});
    ASSERT_TRUE(cup->AttachItem(crumb, DepthType::Front, Attach::Place, false));
    TouchEventData touch = Carry(cup, {2, 3});
    cup->TouchUp(touch);
    ArchiveObject cupRecord, crumbRecord;
    cup->PackData(cupRecord);
    crumb->PackData(crumbRecord);
    EXPECT_GT(Where(cup).y, 2.0f) << "still in the air";
    EXPECT_NEAR(cupRecord.GetFloat(Key::X), 2.0f, 1e-4f);
    EXPECT_NEAR(cupRecord.GetFloat(Key::Y), 0.0f, 1e-4f);
    EXPECT_NEAR(crumbRecord.GetFloat(Key::X), 2.0f, 1e-4f);
    // The load is stored relative to its carrier's landing point: the cup will rest at 0 and the
    // crumb stands 0.5 above its base, so 0.5 is expected although both are still near y 3.
    EXPECT_NEAR(crumbRecord.GetFloat(Key::Y), 0.5f, 1e-4f);

    // Falling onto a shelf: its place on the shelf is where it will rest.
    BaseItem* shelf = MakeShelf(ShelfConfig("shelf"), {8, 0}, 1.5f, 1.8f);
    BaseItem* mug = Make(Config("mug"), {4, 0}, {0.5f, 0.5f});
    touch = Carry(mug, {8, 2.8f});
    mug->TouchUp(touch);
    ArchiveObject mugRecord;
    mug->PackData(mugRecord);
    // The shelf is already the parent during the fall. That is why the record can ask for the
    // place to be restored, with a world height of 1.8 and an offset of 0 from the shelf's
    // surface.
    ASSERT_EQ(mug->ParentItem(), shelf);
    EXPECT_EQ(mugRecord.GetInt(Key::RESET_PLACE), 1);
    EXPECT_NEAR(mugRecord.GetFloat(Key::Y), 1.8f, 1e-4f);
    EXPECT_NEAR(mugRecord.GetFloat(Key::PLACE_Y), 0.0f, 1e-4f);

    // Riding in the elevator: its place in the cabin is where it will rest.
    BaseItem* cabin =
        Make(Config("cabin", [](ItemData& c) { c.scriptType = ItemScriptTypeConst::ELEVATOR; }), {-8, 0}, {3.0f, 3.0f});
    cabin->Archive().mapId = GameConst::MAP_ELEVATOR;
    BaseItem* rider = Make(Config("rider"), {-8, 1.5f}, {0.5f, 0.5f});
    ASSERT_TRUE(cabin->AttachItem(rider, DepthType::Front, Attach::Place, false));
    // The local place comes from the fall's target, not its start: (-7.5, 0.5) less the cabin's
    // (-8, 0) gives (0.5, 0.5). The start would have given (0, 1.5).
    rider->FreeFall({-8, 1.5f}, {-7.5f, 0.5f}, true);
    ArchiveObject riderRecord;
    rider->PackData(riderRecord);
    EXPECT_NEAR(riderRecord.GetFloat(Key::LOCAL_X), 0.5f, 1e-4f);
    EXPECT_NEAR(riderRecord.GetFloat(Key::LOCAL_Y), 0.5f, 1e-4f);
}

// Both endings must clean up alike: the toy falls to the ground, leaves drag depth, and its
// collider is no trigger. They differ only in the tap, which a release reports even after a move
// and a cancel must not.
TEST_F(ItemFaults, ACancelledTouchEndsTheDragWithoutATap) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "let go");
        auto* toy = Make<Tapper>(Config("toy"), {0, 0});
        TouchEventData touch{Where(toy), false};
        toy->TouchDown(touch);
        touch.curPos = {1, 2};
        toy->TouchMove(touch);
        Frames(3);
        if (cancel)
            toy->TouchCancel(touch);
        else
            toy->TouchUp(touch);
        Seconds(2.0f);
        EXPECT_EQ(toy->taps, cancel ? 0 : 1);
        EXPECT_FALSE(toy->IsDrag());
        EXPECT_NEAR(Where(toy).y, 0.0f, 1e-4f);
        EXPECT_GT(Z(toy), -1.0f) << "no longer at drag depth";
        EXPECT_FALSE(toy->Coll()->isTrigger);
        RemoveItem(toy, true);
        Frames(1);
    }
}

// Covers a bad x, a bad y and both together. Comparisons with NaN are false, so a plain range
// check could let such a value through and it would spread to everything computed from the
// position.
TEST_F(ItemFaults, AStoredPositionThatIsNoNumberIsBroughtBackOntoTheFloor) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (glm::vec2 stored : {glm::vec2(nan, 3), glm::vec2(4, inf), glm::vec2(-inf, nan)}) {
        auto record = ItemArchiveData::CreateBasicData(Config("cup"), 0, stored.x, stored.y);
        // The stored place on a platform is damaged too, and resetPlace asks for it to be used, so
        // restoring the place must not bring the bad number back.
        record->placeX = nan;
        record->resetPlace = true;
        // The node is also built at the bad position, so repairing the record alone would not be
        // enough.
        engine::Node* own = Build("cup", stored, {0.5f, 0.5f});
        auto* cup = own->AddComponent<BaseItem>();
        Start(cup, record);
        cup->ResetState();
        Seconds(1.5f);
        glm::vec2 at = Where(cup);
        // No particular x is promised, only a finite one; the height must be the floor's, in the
        // scene and in the archive.
        EXPECT_TRUE(std::isfinite(at.x));
        EXPECT_NEAR(at.y, 0.0f, 1e-4f);
        EXPECT_NEAR(cup->Archive().y, 0.0f, 1e-4f);
        EXPECT_FALSE(cup->Archive().resetPlace);
        RemoveItem(cup, true);
        Frames(1);
    }
}

}  // namespace

// The cup belongs to the tray from the release on, before it has come to rest. Picking up the tray
// in that window must end the cup's fall on the tray, because a fall still aimed at the old spot
// near x 0 would leave the cup behind.
TEST_F(ItemFaults, AnItemStillSettlingOnAPlatformStaysOnItWhenItsHolderIsPickedUp) {
    BaseItem* tray = MakeShelf(CarrierConfig("tray"), {0, 0}, 2.0f, 0.3f);
    BaseItem* cup = Make(Config("cup",
                                [](ItemData& c) {
                                    c.canDrag = true;
                                    c.placeType = 1;
                                }),
                         {4, 0}, {0.4f, 0.4f});
    TouchEventData finger = Carry(cup, {0, 1.5f});
    cup->TouchUp(finger);
    // Few enough frames to catch the cup in mid-fall; the two assertions below make sure the test
    // really starts in that state.
    Frames(3);
    ASSERT_EQ(cup->ParentItem(), tray);
    ASSERT_FALSE(cup->IsStatic()) << "the cup is still on its way down";
    // The tray ends at (6, 0), so the cup is expected at x 6 and at y 0.3, the height of the
    // tray's surface.
    Drop(tray, {6, 0});
    EXPECT_TRUE(cup->IsStatic());
    EXPECT_EQ(cup->ParentItem(), tray);
    EXPECT_NEAR(Where(cup).x, Where(tray).x, 1e-3f) << "the cup went with the tray";
    EXPECT_NEAR(Where(cup).y, Where(tray).y + 0.3f, 1e-3f) << "and stands on its surface";
}
