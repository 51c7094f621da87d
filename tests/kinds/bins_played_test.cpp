#include "played_kinds.h"

#include "data/item_data.h"
#include "items/base_item.h"
#include "scene/play/scene.h"

// The bins of the entrance, the nursery and the surgery under a real finger.
namespace {

constexpr int ENTRANCE = 1;
constexpr int SURGERY = 3;
constexpr int NURSERY = 4;
constexpr float ABOVE_MOUTH = 0.05f;  // units between the mouth and the bottom of a cup let go over it
constexpr double SWALLOW_SECONDS = 1.0;
constexpr float BESIDE = 0.6f;               // units left of a bin where its rubbish waits
constexpr const char* HOLD_SECONDS = "0.5";  // the item catches up with the finger before it is let go

struct BinsPlayed : PlayedKinds {
    /// A small thing lying free, made one that may be thrown away for this run (the places of the lidded bins hold
    /// nothing that may) and dropped beside the bin, in reach of a finger on the same screen.
    std::string Rubbish(const std::string& bin) {
        for (BaseItem* item : Scene::Get().Items()) {
            const ItemData& config = *item->itemData();
            if (!config.canDrag || !config.canHold || item->ParentItem() || !item->ChildItems().empty()) continue;
            std::string place = "#" + std::to_string(item->Index());
            MayThrowAway(place);
            json stand = Item(bin);
            item->DropDown(glm::vec2(stand["box"][0].get<float>() - BESIDE, stand["box"][3].get<float>()), true);
            Wait(SWALLOW_SECONDS);
            return place;
        }
        return {};
    }

    void MayThrowAway(const std::string& place) {
        BaseItem* item = Scene::Get().GetItem(static_cast<uint32_t>(std::stoul(place.substr(1))));
        ASSERT_NE(item, nullptr);
        item->ArchivePtr()->itemData->canDestroy = true;
    }
    /// A lidded bin shut swallows nothing; tapped open it swallows, and it stays open across a restart.
    void ProveLid(int place, const std::string& bin, const std::string& openSound) {
        Open(place);
        std::string rubbish = Rubbish(bin);
        ASSERT_FALSE(rubbish.empty());
        json shutBox = Item(bin)["box"];
        LetGoOver(rubbish, bin, ABOVE_MOUTH);
        Picture(bin + "_closed");
        ASSERT_FALSE(Item(rubbish).is_null()) << "a shut " << bin << " swallows nothing";
        Run("log");
        Run("tap " + bin);
        EXPECT_TRUE(Heard(openSound));
        EXPECT_EQ(Item(bin)["record"]["33"], 1);
        Picture(bin + "_open");
        Open(place);
        EXPECT_EQ(Item(bin)["record"]["33"], 1) << "the lid stays up across a restart";
        rubbish = Rubbish(bin);  // back beside the bin: what already overlaps a bin when it is picked up never meets it
        LetGoOver(rubbish, bin, ABOVE_MOUTH);
        EXPECT_TRUE(Item(rubbish).is_null()) << "an open " << bin << " swallows " << Item(rubbish).dump();
        Run("tap " + bin);
        EXPECT_EQ(Item(bin)["record"]["33"], 0);
        EXPECT_EQ(Item(bin)["box"], shutBox) << "shut again, the bin has its shut shape";
    }

    /// Carries the item by its middle until its bottom hangs `rise` units above (or, negative, below) the bin's mouth.
    void LetGoOver(const std::string& item, const std::string& bin, float rise) {
        json held = Item(item);
        json mouth = Run("node " + bin + "/DestroyPoint");
        const json& box = held["box"];
        float halfHeight = (box[3].get<float>() - box[1].get<float>()) / 2;
        Run("camera " + std::to_string(mouth["x"].get<float>()));
        Run("drag " + item + " " + At(mouth["x"], mouth["y"].get<float>() + rise + halfHeight) + " " + HOLD_SECONDS);
        Wait(SWALLOW_SECONDS);
    }
};

}  // namespace

TEST_F(BinsPlayed, TheGreenBinSwallowsACupFromAboveAndNotFromBelowAndSquashesBackToItsShape) {
    Open(ENTRANCE);
    json restBox = Item("trash_can")["box"];
    std::string cup = "#" + std::to_string(Item("paper_cup")["index"].get<uint32_t>());
    LetGoOver(cup, "trash_can", -0.6f);
    ASSERT_FALSE(Item(cup).is_null()) << "a cup let go below the mouth stays in the room";
    LetGoOver(cup, "trash_can", ABOVE_MOUTH);
    EXPECT_TRUE(Item(cup).is_null()) << "a cup let go over the mouth is thrown away";
    EXPECT_EQ(Item("trash_can")["box"], restBox) << "the squash ends in the bin's own shape";
    Picture("trash_can");
    Open(ENTRANCE);
    EXPECT_TRUE(Item(cup).is_null()) << "what was thrown away stays gone";
}

TEST_F(BinsPlayed, TheFrogToiletFlushesOnlyWithItsLidUp) {
    ProveLid(NURSERY, "toilet", "sound_closestool_open_close");
}

TEST_F(BinsPlayed, ThePedalBinTakesRubbishOnlyWhileOpen) {
    ProveLid(SURGERY, "pedal_bin", "sound_safe_box_open");
}
