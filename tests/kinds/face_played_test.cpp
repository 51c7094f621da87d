#include <string>

#include "care_playtest.h"
#include "data/item_data.h"
#include "kinds/hospital/face/face_mask_item.h"
#include "kinds/hospital/face/face_spray_item.h"
#include "scene/play/scene.h"

// The sneezy spray held before real faces, and the face masks carried, worn and put down, under a real finger.
namespace {

constexpr int ENTRANCE = 1, CANTEEN = 5;
constexpr glm::vec2 NOZZLE_TO_FACE{-1.2f, 1.17f};  // from the spray's foot to a face its mist reaches

struct FacePlayed : CarePlaytest {
    /// Moves finger 1, which holds the spray, until the spray's foot stands at `at`.
    void SprayFrom(Face1aSprayItem* spray, glm::vec2 at) {
        glm::vec2 finger = at;
        for (int tries = 0; tries < 4; ++tries) {
            Run("move 1 " + Xy(finger));
            Run("wait 0.15");
            finger += at - Where(spray->GetNode());
        }
    }
    glm::vec2 Face(CharacterItem* c) { return Mouth(c) + glm::vec2(0.0f, 0.2f); }
};

}  // namespace

TEST_F(FacePlayed, OnlyAFaceSprayedForAWholeSecondFallsIllAndTakesTheMistsColour) {
    Open(CANTEEN);
    auto* spray = Item<Face1aSprayItem>("face_spray");
    CharacterItem* ann = Person("C11");
    ASSERT_TRUE(spray && ann);
    ASSERT_FALSE(ann->GetIsIll());
    auto takeTheSpray = [&] {
        glm::vec2 from = driver->PlaceToWorld("face_spray");
        Frame(from, Where(ann->GetNode()));
        Run("down 1 " + Xy(from));
    };

    // Let go early in front of her: she does not fall ill.
    takeTheSpray();
    SprayFrom(spray, Face(ann) - NOZZLE_TO_FACE);
    EXPECT_EQ(spray->Target(), ann);
    LetGo();
    EXPECT_EQ(spray->Target(), nullptr);
    EXPECT_FALSE(ann->GetIsIll());

    // Taken away from her face and back, the spray starts her second afresh.
    takeTheSpray();
    SprayFrom(spray, Face(ann) - NOZZLE_TO_FACE);
    Picture("spray_misting");
    SprayFrom(spray, Face(ann) - NOZZLE_TO_FACE + glm::vec2(0.0f, 2.5f));
    EXPECT_EQ(spray->Target(), nullptr);
    EXPECT_EQ(spray->StayTime(), 0.0f);
    Sounds();
    SprayFrom(spray, Face(ann) - NOZZLE_TO_FACE);
    EXPECT_EQ(spray->Target(), ann);
    EXPECT_LT(spray->StayTime(), 0.7f);
    EXPECT_FALSE(ann->GetIsIll());
    Run("wait 0.6");
    EXPECT_TRUE(ann->GetIsIll()) << "a whole second in front of her face";
    EXPECT_EQ(ann->GetHeadColor(), spray->itemData()->color);
    EXPECT_TRUE(Heard("sound_explode"));
    Picture("spray_sneezed");
    LetGo();

    // Her illness and tint last over a restart.
    Open(CANTEEN);
    ann = Person("C11");
    ASSERT_TRUE(ann);
    EXPECT_TRUE(ann->GetIsIll());
}

TEST_F(FacePlayed, AMaskOpensOutWhileCarriedOrWornAndFoldsWhereverElseItLands) {
    Open(ENTRANCE);
    auto* mask = Item<FaceMaskItem>("face_mask_blue");
    CharacterItem* wearer = Person("C12");
    ASSERT_TRUE(mask && wearer);
    using State = FaceMaskItem::State;
    EXPECT_EQ(mask->GetState(), State::State1);
    EXPECT_FALSE(Shown(mask, "DragModel"));

    HoldAt("face_mask_blue", Face(wearer));
    EXPECT_EQ(mask->GetState(), State::State2) << "carried, it opens out";
    EXPECT_TRUE(Shown(mask, "DragModel"));
    LetGo();
    ASSERT_EQ(mask->ParentItem(), wearer) << "let go at her face, she wears it";
    EXPECT_EQ(mask->GetState(), State::State2);
    Picture("mask_worn");

    Open(ENTRANCE);
    mask = Item<FaceMaskItem>("face_mask_blue");
    wearer = Person("C12");
    ASSERT_TRUE(mask && wearer);
    ASSERT_EQ(mask->ParentItem(), wearer);
    EXPECT_EQ(mask->GetState(), State::State2) << "still worn after a restart";
    EXPECT_TRUE(Shown(mask, "DragModel"));

    HoldAt("face_mask_blue", Where(wearer->GetNode()) + glm::vec2(2.0f, 0.3f));
    EXPECT_EQ(mask->GetState(), State::State2);
    LetGo();
    EXPECT_NE(mask->ParentItem(), wearer);
    EXPECT_EQ(mask->GetState(), State::State1) << "put down, it folds";
    EXPECT_FALSE(Shown(mask, "DragModel"));
    Picture("mask_put_down");
}
