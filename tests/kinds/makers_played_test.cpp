/*
 * Plays the items that hand out other items, and the box that is opened, mostly through text
 * commands with JSON answers. A maker's limit is checked by using it up, trying once more, and
 * opening the place again to see that the count was kept. Items are named by id or by "#" and
 * their index, the latter where several share an id or where one must be found again after a
 * restart.
 */
#include "played_kinds.h"

#include "engine/node.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/base_item.h"
#include "scene/play/scene.h"

// The makers and the packing box of the entrance and the canteen under a real finger.
namespace {

constexpr int ENTRANCE = 1;
constexpr int CANTEEN = 5;
constexpr int CUPS_AT_ONCE = 4;    // the cup stack's createAmount
constexpr int APPLES_AT_ONCE = 3;  // the fruit basket's
// Starts with a space because it is appended directly to a drag command as its last argument.
constexpr const char* HOLD_SECONDS = " 0.5";
constexpr double SETTLE_SECONDS = 1.5;

struct MakersPlayed : PlayedKinds {
    /// The product sitting on the maker, or null.
    json Offered(const std::string& maker) {
        // An item on the maker names it by index in its "parent" field, so the index is fetched
        // first and the list searched for it; the first match is returned.
        uint32_t index = Item(maker)["index"];
        json answer = Run("items");
        for (const json& item : answer["items"])
            if (item["parent"] == index) return item;
        // Becomes a JSON null, which the callers test with is_null().
        return nullptr;
    }

    // Counts the entries in the maker's record under "7", a text with commas between them:
    // "12,15,18" has two commas and gives 3. When the key holds no text, nothing has been made yet
    // and the answer is 0.
    size_t Made(const std::string& maker) {
        json made = Item(maker)["record"]["7"];
        if (!made.is_string()) return 0;
        std::string list = made;
        return static_cast<size_t>(std::count(list.begin(), list.end(), ',')) + 1;
    }
};

}  // namespace

TEST_F(MakersPlayed, TheCupStackOffersACupUntilFourAreAboutAndOffersTheNextWhenOneIsThrownAway) {
    Open(ENTRANCE);
    Run("camera 30");
    // Runs five times, from 0 to 4, though the limit is four: five cups are taken while the record
    // ends at four made, so one of them is not in the stack's list.
    for (int taken = 0; taken <= CUPS_AT_ONCE; ++taken) {
        json cup = Offered("cup_stack");
        ASSERT_FALSE(cup.is_null()) << "the stack offers a cup after " << taken << " were taken";
        // Each cup is put 0.2 further right, and off the stack, since a cup still on it would keep
        // the next from being offered.
        Run("drag " + Place(cup) + " " + At(28.0f + 0.2f * static_cast<float>(taken), 1.0f) + HOLD_SECONDS);
    }
    EXPECT_TRUE(Offered("cup_stack").is_null()) << "four made cups are about: the stack is empty";
    EXPECT_EQ(Made("cup_stack"), CUPS_AT_ONCE);
    Picture("cup_stack_empty");

    Open(ENTRANCE);
    EXPECT_EQ(Made("cup_stack"), CUPS_AT_ONCE) << "the count lives on across a restart";
    EXPECT_TRUE(Offered("cup_stack").is_null());
    Run("camera 30");
    json mouth = Run("node trash_can/DestroyPoint");
    uint32_t stack = Item("cup_stack")["index"];
    json answer = Run("items");
    std::string made;
    for (const json& item : answer["items"])
        if (item["record"].value("6", 0u) == stack) made = Place(item);
    ASSERT_FALSE(made.empty());
    // Let go 0.4 above the bin's own point, so the cup comes into it from above.
    Run("drag " + made + " " + At(mouth["x"], mouth["y"].get<float>() + 0.4f) + HOLD_SECONDS);
    Run("wait 1");
    EXPECT_TRUE(Item(made).is_null()) << "the cup went into the bin";
    EXPECT_FALSE(Offered("cup_stack").is_null()) << "a cup thrown away makes room for the next";
    Picture("cup_stack_offering");
}

// Taking the cup off normally makes the stack offer another, and removal also takes the cup off.
// The count is read at three moments, right after the event, a little later and after a restart,
// because an unwanted cup could appear at any of them.
TEST_F(MakersPlayed, ACupStackThatIsRemovedMakesNoCupOnItsWayOut) {
    Open(ENTRANCE);
    ASSERT_FALSE(Offered("cup_stack").is_null());
    int cups = Count("paper_cup");
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(Item("cup_stack")["index"].get<uint32_t>())));
    // Read without a wait: the cup has to be gone by the time Fire returns.
    EXPECT_EQ(Count("paper_cup"), cups - 1) << "no cup was made as the stack let its cup go";
    Run("wait 0.2");
    EXPECT_TRUE(Item("cup_stack").is_null());
    EXPECT_EQ(Count("paper_cup"), cups - 1) << "the cup on the stack went with it and no other came";
    Open(ENTRANCE);
    EXPECT_EQ(Count("paper_cup"), cups - 1) << "nor does one come back from the archive";
}

TEST_F(MakersPlayed, TheFruitBasketHandsOutThreeApplesAndThenOnlyBuzzes) {
    Open(CANTEEN);
    Run("camera 15.16");
    // The canteen may hold apples of its own, so later counts are compared with this number and
    // not with zero.
    int apples = Count("red_apple");
    // Three taps without a wait, so the basket must count an apple as soon as it is made, not when
    // it has settled.
    for (int tap = 0; tap < APPLES_AT_ONCE; ++tap) Run("tap fruit_basket");
    Run("wait " + std::to_string(SETTLE_SECONDS));
    EXPECT_EQ(Count("red_apple"), apples + APPLES_AT_ONCE);
    EXPECT_TRUE(Heard("sound_btn_1"));
    Picture("fruit_basket_handed_out");
    Run("tap fruit_basket");
    EXPECT_TRUE(Heard("sound_atm_error")) << "at its limit the basket buzzes";
    EXPECT_EQ(Count("red_apple"), apples + APPLES_AT_ONCE);
    Open(CANTEEN);
    Run("camera 15.16");
    Run("tap fruit_basket");
    EXPECT_EQ(Count("red_apple"), apples + APPLES_AT_ONCE) << "the count lives on across a restart";
}

TEST_F(MakersPlayed, APackedBoxOpenedByATapLeavesItsPillWhereItStoodAndIsGone) {
    Open(CANTEEN);
    BaseItem* box = Scene::Get().GetItemById("pill_pack_blue");
    ASSERT_NE(box, nullptr);
    glm::vec3 at = box->GetNode()->Position();
    BaseItem* pill = Scene::Get().CreateItem("pill_blue", glm::vec2(at), 0);
    ASSERT_NE(pill, nullptr);
    // The pill is packed by a direct call, which gives the state a player would have left behind.
    // The restart that follows turns it into what the test is really about.
    ASSERT_TRUE(box->AttachItem(pill, DepthType::Front, BaseItem::AttachType::Pack, true));
    // Index and position are copied because the item pointers are not used past the next Open.
    uint32_t pillIndex = pill->Index();
    std::string packed = "#" + std::to_string(pillIndex);

    Open(CANTEEN);  // the packed box as the archive gives it back
    ASSERT_EQ(Item(packed)["parent"], Item("pill_pack_blue")["index"]);
    EXPECT_FALSE(Run("node " + packed)["active"]) << "what is packed is hidden";
    Run("camera " + std::to_string(at.x));
    Picture("pill_pack_closed");
    Run("tap pill_pack_blue");
    EXPECT_TRUE(Heard("sound_explode"));
    Run("wait " + std::to_string(SETTLE_SECONDS));
    EXPECT_TRUE(Item("pill_pack_blue").is_null()) << "the opened box is gone";
    json freed = Item(packed);
    ASSERT_FALSE(freed.is_null());
    // Hidden while packed, the pill must be switched on again when the box goes.
    EXPECT_TRUE(Run("node " + packed)["active"]);
    EXPECT_NE(freed["parent"], Item(packed)["index"]);
    EXPECT_NEAR(freed["x"].get<float>(), at.x, 0.5f) << "the pill lands where the box stood";
    Picture("pill_pack_opened");
    Open(CANTEEN);
    EXPECT_TRUE(Item("pill_pack_blue").is_null());
    // Kept on both sides: the box does not come back and the freed pill is not lost with it.
    EXPECT_FALSE(Item(packed).is_null());
}

TEST_F(MakersPlayed, TheCopierCopiesTheDrawingOnItAtAPressOfItsButtonUntilItsErrorLightShows) {
    Open(ENTRANCE);
    Run("camera 23.9");
    // A precondition: without a drawing on it the copier would have nothing to copy and the counts
    // below would mean nothing.
    ASSERT_EQ(Item("drawing_paper")["parent"], Item("copier")["index"]) << "the drawing lies on the copier";
    int drawings = Count("drawing_paper");
    Run("log");
    Run("tap copier/Error");  // beside the button
    EXPECT_EQ(Count("drawing_paper"), drawings) << "a press beside the button copies nothing";
    EXPECT_FALSE(Heard("sound_error"));
    for (int press = 0; press < 3; ++press) {
        Run("tap copier/BtnConfirm");
        // A copy still lying over the button would take the next tap in its place.
        Run("wait " + std::to_string(SETTLE_SECONDS));  // the copy has fallen clear of the button
    }
    EXPECT_EQ(Count("drawing_paper"), drawings + 3);
    EXPECT_TRUE(Heard("sound_take_photo"));
    EXPECT_TRUE(Run("node copier/Error")["active"]) << "three copies are about: the error light shows";
    Picture("copier_at_limit");
    // The fourth press is one past the limit: an error sound and no fourth copy.
    Run("tap copier/BtnConfirm");
    EXPECT_TRUE(Heard("sound_error"));
    EXPECT_EQ(Count("drawing_paper"), drawings + 3);
    Open(ENTRANCE);
    EXPECT_TRUE(Run("node copier/Error")["active"]) << "the count lives on across a restart";
}

TEST_F(MakersPlayed, TheTissueBoxPopsThreeTissuesAndShowsItsTopTissueOnlyWhileAnotherMayCome) {
    constexpr int CLINICS = 2;
    constexpr int TISSUES_AT_ONCE = 3;
    Open(CLINICS);
    Run("camera " + std::to_string(Item("checkup_tissues")["x"].get<float>()));
    // The Tissue child is the box's sign that another may come. It is part of the drawing and is
    // not counted as a checkup_tissue item.
    EXPECT_TRUE(Run("node checkup_tissues/Tissue")["active"]);
    Picture("tissue_box_full");
    for (int tap = 0; tap < TISSUES_AT_ONCE; ++tap) {
        Run("tap checkup_tissues");
        // Without the wait the next tap could land on the tissue and not on the box.
        Run("wait " + std::to_string(SETTLE_SECONDS));  // the tissue has fallen clear of the box
    }
    EXPECT_EQ(Count("checkup_tissue"), TISSUES_AT_ONCE);
    EXPECT_TRUE(Heard("sound_explode"));
    EXPECT_FALSE(Run("node checkup_tissues/Tissue")["active"]) << "at its limit the box shows no tissue";
    Picture("tissue_box_empty");
    Run("tap checkup_tissues");
    EXPECT_EQ(Count("checkup_tissue"), TISSUES_AT_ONCE) << "and a tap gives none";
    Open(CLINICS);
    // The sign has to be worked out from the kept count when the box is loaded, as no tap comes
    // after this Open.
    EXPECT_FALSE(Run("node checkup_tissues/Tissue")["active"]) << "the count lives on across a restart";
}
