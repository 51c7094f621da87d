// What an item writes into its record, how it faces, and what its trigger parts report.
#include <fmt/format.h>

#include "data/archive_object.h"
#include "framework/consts/attribute_name.h"
#include "item_scene.h"
#include "items/collider_data.h"
#include "test_kinds.h"

namespace {

namespace Key = AttributeName;
using Attach = BaseItem::AttachType;
using ItemRecords = ItemScene;

// Lets a test set the float state directly instead of running frames in water until it is reached.
struct Floater : BaseItem {
    void Bob(float phase, float restY) {
        floatValue = phase;
        floatY = restY;
    }
};

TEST_F(ItemRecords, TheRecordCarriesChildrenFloatStateAndOnlyTheKeysThatAreSet) {
    auto* tray = Make<Floater>(ShelfConfig("tray"), {1, 0});
    BaseItem* cup = Make(Config("cup"), {1, 1});
    BaseItem* spoon = Make(Config("spoon"), {1, 1});
    ASSERT_TRUE(tray->AttachItem(cup, DepthType::Front, Attach::Place, false));
    ASSERT_TRUE(tray->AttachItem(spoon, DepthType::Front, Attach::LeftHandTake, false));
    // 4.0 less pi is 0.858, which is the 0.86 expected below: the record holds the phase reduced,
    // with two decimals, and not as it was set.
    tray->Bob(4.0f, 0.5f);
    ArchiveObject record;
    tray->PackData(record);
    // Each child is written as its index and the number of its attach type, with a bar between
    // children. The tray is made first and gets index 1001, so the text here is "1002,1|1003,3".
    EXPECT_EQ(record.GetText(Key::FRONT_NODES), fmt::format("{},1|{},3", cup->Index(), spoon->Index()));
    EXPECT_EQ(record.GetText(Key::FLOAT_VALUE), "0.86");
    EXPECT_EQ(record.GetText(Key::FLOAT_Y), "0.50");
    EXPECT_EQ(record.GetInt(Key::MAP_ID), MAP_ID);
    // Keys without a value must be absent, not written as zero or empty text. Both children were
    // attached in Front, for example, so there is no AHEAD_NODES entry.
    for (const char* key : {Key::AHEAD_NODES, Key::FLOAT_RANGE, Key::WATER_HEIGHT, Key::WATER_Y, Key::LOCAL_X,
                            Key::LOCAL_Y, Key::CREATE_INDEXS, Key::FORCE_STAND, Key::RESET_PLACE})
        EXPECT_FALSE(record.Has(key)) << key;

    ArchiveObject cupRecord;
    cup->PackData(cupRecord);
    // RESET_PLACE, which the tray leaves out, is written for the cup that is attached to it.
    EXPECT_EQ(cupRecord.GetInt(Key::RESET_PLACE), 1);
    EXPECT_EQ(BaseItem::PackUIntList({}), "");
}

TEST_F(ItemRecords, MadeItemsAreLinkedOnce) {
    BaseItem* maker = Make(Config("maker"), {0, 0});
    BaseItem* made = Make(Config("made"), {1, 0});
    maker->AddCreateItem(made);
    // The second call must not add the index again: the list is compared with exactly one entry.
    maker->AddCreateItem(made);
    EXPECT_EQ(maker->Archive().createIndexs, std::vector<uint32_t>{made->Index()});
    EXPECT_EQ(made->Archive().createParentIndex, maker->Index());
    maker->RemoveCreateItem(made);
    EXPECT_TRUE(maker->Archive().createIndexs.empty());
    // 0 stands for no maker. It cannot clash with an item of the scene, whose indexes start at
    // 1001.
    EXPECT_EQ(made->Archive().createParentIndex, 0u);
}

TEST_F(ItemRecords, FlippingKeepsEachChildFacingItsOwnWayAndWornGlovesStayUnmirrored) {
    BaseItem* patient = Make(Config("patient"), {0, 0});
    BaseItem* hat = Make(Config("hat"), {0, 2});
    BaseItem* glove = Make(Config("glove"), {0, 1});
    ASSERT_TRUE(patient->AttachItem(hat, DepthType::Front, Attach::Place, false));
    // The glove's node is put under the patient's model by hand, so that it inherits the mirrored
    // scale when the patient flips.
    glove->GetNode()->SetParent(patient->Model());
    ASSERT_TRUE(patient->AttachItem(glove, DepthType::Front, Attach::PutLeftHand, false));
    // The argument names the direction to face and is not a toggle, which is why the same call at
    // the end of the test leaves dirX at -1.
    patient->FlipHorizontal(false);
    EXPECT_LT(patient->GetNode()->LossyScale().x, 0.0f);
    EXPECT_GT(hat->GetNode()->LossyScale().x, 0.0f) << "the hat still faces front in the world";
    glove->FlipHorizontal(false);
    // The glove was asked to face the same way as the patient, yet its own scale stays positive: a
    // second mirroring would cancel the one it gets from its parent.
    EXPECT_GT(glove->GetLocalScale().x, 0.0f);
    patient->FlipHorizontal(false);
    EXPECT_EQ(patient->Archive().dirX, -1) << "flipping to the way it faces changes nothing";
}

TEST_F(ItemRecords, LegsNoticeWhatTouchesThemAndTriggersWithoutACallbackAttachNothing) {
    auto* patient = Make<Patient>(PatientConfig(), {0, 0}, {0.8f, 2.0f});
    std::vector<std::string> heard;
    engine::Node* leg = engine::Node::Create("LeftLeg", patient->Model());
    leg->SetLocalPosition(glm::vec2(0, 0.4f));
    // The leg covers x -0.2 to 0.2 and y 0 to 0.8. The ball, 0.4 wide, reaches into it when moved
    // to x 0.1 and is well clear at x 4.
    leg->AddComponent<engine::Collider>(glm::vec2(0.0f), glm::vec2(0.4f, 0.8f), true);
    auto* trigger = leg->AddComponent<ItemComponentTrigger>();
    trigger->Init(
        patient, ItemComponentTrigger::Type::LeftLeg,
        [&](BaseItem* item, ItemComponentTrigger*) { heard.push_back("enter " + item->Id()); },
        [&](BaseItem* item, ItemComponentTrigger*) { heard.push_back("exit " + item->Id()); }, nullptr);
    engine::Node* head = engine::Node::Create("Head", patient->Model());
    head->SetLocalPosition(glm::vec2(0, 1.6f));
    head->AddComponent<engine::Collider>(glm::vec2(0.0f), glm::vec2(0.8f, 0.8f), true);
    head->AddComponent<ItemComponentTrigger>()->Init(patient, ItemComponentTrigger::Type::Head, nullptr, nullptr,
                                                     nullptr);

    BaseItem* ball = Make(Config("ball"), {4, 0}, {0.4f, 0.4f});
    ball->GetNode()->SetPosition(glm::vec2(0.1f, 0.0f));
    // Contacts are reported while frames run, so each move needs some frames before the next, or
    // the enter and exit would be missed.
    Frames(3);
    ball->GetNode()->SetPosition(glm::vec2(4.0f, 0.0f));
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter ball", "exit ball"}));

    BaseItem* hat = Make(Config("hat", [](ItemData& c) { c.canPutHead = true; }), {3, 0}, {0.5f, 0.4f});
    // The point lies inside the head, which covers y 1.2 to 2.0, and the hat may be worn. It still
    // falls to the floor because the head's trigger was given no attach callback.
    Drop(hat, {0, 1.5f});
    EXPECT_EQ(hat->ParentItem(), nullptr);
    EXPECT_NEAR(Where(hat).y, 0.0f, 1e-4f);
    EXPECT_EQ(ColliderData(head->GetComponent<engine::Collider>(), trigger).item, patient);
    // The engine's last exits come after `heard` is gone.
    trigger->OnEnterCollision = nullptr;
    trigger->OnExitCollision = nullptr;
}

}  // namespace

namespace {

TEST_F(ItemRecords, AWigKeptInItsMapLeavesItsWearerAtSaveAndIsPutBackOnHimWhenTheMapIsBuilt) {
    auto* patient = Make<Patient>(PatientConfig(), {0, 0}, {0.8f, 2.0f});
    auto wigConfig = Config("wig", [](ItemData& c) {
        c.dontPutOtherScene = true;
        c.placeType = 0;
    });
    BaseItem* wig = Make(wigConfig, {0, 1.8f});
    ASSERT_TRUE(patient->AttachItem(wig, DepthType::Front, Attach::PutHead, false));
    EXPECT_TRUE(wig->IsInsideCharacter());

    // The release takes the wig off and notes wearer and attach type in its record. Packing has to
    // come afterwards, or the two keys read below would not be there.
    wig->ReleaseKeptInScene();
    ArchiveObject stored;
    wig->PackData(stored);
    EXPECT_EQ(wig->ParentItem(), nullptr);
    EXPECT_EQ(stored.GetUInt(Key::PUT_PARENT_ITEM_INDEX), patient->Index());
    EXPECT_EQ(stored.GetInt(Key::PUT_PARENT_ITEM_ATTACH_TYPE), static_cast<int>(Attach::PutHead));

    RemoveItem(wig, true);
    // Built by hand rather than with Make, because Make would start the item from a fresh record
    // instead of the stored one.
    engine::Node* own = Build("wig", {0, 0}, {0.5f, 0.3f});
    auto* rebuilt = own->AddComponent<BaseItem>();
    // Start gives the rebuilt wig a new index. The stored link still works because it names the
    // patient, who has stayed in the scene under his old index.
    Start(rebuilt, ItemArchiveData::UnpackData(stored, wigConfig));
    rebuilt->ResetState();
    EXPECT_EQ(rebuilt->ParentItem(), patient);
    EXPECT_EQ(rebuilt->GetAttachType(), Attach::PutHead);
    // The link is cleared once it has been used, so the record no longer asks for the wig to be
    // put back.
    EXPECT_EQ(rebuilt->Archive().putParentItemIndex, 0u);
}

}  // namespace
