#include "played_kinds.h"

// The bins of the entrance, the nursery and the surgery under a real finger.
namespace {

constexpr int ENTRANCE = 1;
constexpr float ABOVE_MOUTH = 0.05f;  // units between the mouth and the bottom of a cup let go over it
constexpr double SWALLOW_SECONDS = 1.0;
constexpr const char* HOLD_SECONDS = "0.5";  // the item catches up with the finger before it is let go

struct BinsPlayed : PlayedKinds {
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
    Start(ENTRANCE);
    json restBox = Item("trash_can")["box"];
    std::string cup = "#" + std::to_string(Item("paper_cup")["index"].get<uint32_t>());
    LetGoOver(cup, "trash_can", -0.6f);
    ASSERT_FALSE(Item(cup).is_null()) << "a cup let go below the mouth stays in the room";
    LetGoOver(cup, "trash_can", ABOVE_MOUTH);
    EXPECT_TRUE(Item(cup).is_null()) << "a cup let go over the mouth is thrown away";
    EXPECT_EQ(Item("trash_can")["box"], restBox) << "the squash ends in the bin's own shape";
    Picture("trash_can");
    Start(ENTRANCE);
    EXPECT_TRUE(Item(cup).is_null()) << "what was thrown away stays gone";
}
