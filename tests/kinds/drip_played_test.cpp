#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "body_parts.h"
#include "characters/character_item.h"
#include "engine/node.h"
#include "framework/consts/game_const.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/tools/infusion_bag_item.h"
#include "kinds/hospital/tools/infusion_bracelet_item.h"
#include "kinds/hospital/tools/infusion_support_item.h"
#include "played_kinds.h"
#include "scene/play/scene.h"
#include "scene/play/storage_box.h"
#include "support/played_points.h"

using test_support::Where;

// The ward's drip, with fingers alone: a poorly patient brought to stand by the drip stand is cured by its line, which
// stays on and drains the hanging bag; a restart keeps everyone and everything where it was.
namespace {

constexpr int WARD = 3;
constexpr const char* PATIENT = "C16";
constexpr float BY_THE_STAND_X = 41.6f;  // world units, between the stand and the window bed
constexpr float FLOOR_Y = 0.3f;
constexpr float HIPS_TO_MIDDLE = 0.6f;  // units from the hips to where a finger takes a person
constexpr const char* HOLD = " 0.3";

struct DripPlayed : PlayedKinds {
    InfusionSupportItem* Stand() {
        return dynamic_cast<InfusionSupportItem*>(Scene::Get().GetItemById("infusion_stand"));
    }
    InfusionBraceletItem* Line() {
        return dynamic_cast<InfusionBraceletItem*>(Scene::Get().GetItemById("drip_bracelet"));
    }
    CharacterItem* Patient() { return dynamic_cast<CharacterItem*>(Scene::Get().GetItemById(PATIENT)); }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Run("drag " + At(from.x, from.y) + " " + At(to.x, to.y) + HOLD);
        Wait(1.2);
    }
};

}  // namespace

TEST_F(DripPlayed, APatientStandingByTheDripIsCuredByItsLineWhichDrainsTheBagAndAllOutlastsARestart) {
    Open(WARD);
    ASSERT_NE(Stand(), nullptr);
    ASSERT_NE(Line(), nullptr);
    ASSERT_NE(Patient(), nullptr);
    InfusionBagItem* bag = Stand()->GetInfusionBag();
    ASSERT_NE(bag, nullptr) << "a full bag hangs on the stand";
    EXPECT_FLOAT_EQ(bag->FillAmount(), 1.0f);
    Patient()->IsIll(true);  // she comes in poorly

    glm::vec2 middle = glm::vec2(Patient()->GetBody()->Transform()->Position()) + glm::vec2(0, HIPS_TO_MIDDLE);
    Run("camera " + std::to_string((middle.x + BY_THE_STAND_X) / 2));
    Drag(middle, glm::vec2(BY_THE_STAND_X, FLOOR_Y + HIPS_TO_MIDDLE + 1.0f));
    Wait(1);
    ASSERT_NEAR(Where(Patient()).x, BY_THE_STAND_X, 0.5f) << "she stands by the drip";
    Run("camera " + std::to_string(BY_THE_STAND_X));
    Picture("drip_patient_waits");

    // The line's end, taken from its clip and let go on her hand, stays there and cures her.
    Run("log");
    Drag(Where(Line()) + glm::vec2(0, 0.3f), BodyPartAt(Patient(), ItemComponentTrigger::Type::RightHand));
    ASSERT_EQ(Line()->ParentItem(), Patient()) << "the line stays on her";
    EXPECT_TRUE(Line()->AttachedToCharacter());
    EXPECT_FALSE(Patient()->GetIsIll()) << "cured a second after the line went on";
    std::vector<std::string> sounds = Run("log")["sounds"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_embed"), sounds.end());
    Picture("drip_line_on");
    Wait(4);
    float drained = bag->FillAmount();
    EXPECT_NEAR(drained, 1.0f - 5.2f * 0.05f, 0.05f) << "a twentieth of the bag each second";

    // Started again, she still wears the line and the bag keeps its level; the restored line does not drain it.
    Open(WARD);
    ASSERT_NE(Patient(), nullptr);
    EXPECT_EQ(Line()->ParentItem(), Patient());
    EXPECT_FALSE(Patient()->GetIsIll());
    bag = Stand()->GetInfusionBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_NEAR(bag->FillAmount(), drained, 0.02f);
    Wait(2);
    EXPECT_NEAR(bag->FillAmount(), drained, 0.02f) << "until it is put on again";
    Run("camera " + std::to_string(BY_THE_STAND_X));
    Picture("drip_after_restart");

    // Taken off and let go over the floor, it flies back to its clip.
    Drag(Where(Line()) + glm::vec2(0, 0.2f), glm::vec2(BY_THE_STAND_X + 2.0f, 1.5f));
    EXPECT_EQ(Line()->ParentItem(), Line()->Home());
    EXPECT_FALSE(Line()->AttachedToCharacter());
}

// A patient put in the drawer with the line on her: the line stays in the ward and goes back to its clip, the bag
// stops draining, and she can be taken out again.
TEST_F(DripPlayed, APatientPutInTheDrawerWithTheLineOnLeavesTheLineHomeAndTheBagUndrained) {
    Open(WARD);
    glm::vec2 middle = glm::vec2(Patient()->GetBody()->Transform()->Position()) + glm::vec2(0, HIPS_TO_MIDDLE);
    Run("camera " + std::to_string((middle.x + BY_THE_STAND_X) / 2));
    Drag(middle, glm::vec2(BY_THE_STAND_X, FLOOR_Y + HIPS_TO_MIDDLE + 1.0f));
    Run("camera " + std::to_string(BY_THE_STAND_X));
    Drag(Where(Line()) + glm::vec2(0, 0.3f), BodyPartAt(Patient(), ItemComponentTrigger::Type::RightHand));
    ASSERT_EQ(Line()->ParentItem(), Patient());

    // The drawer's tab, pressed where it stands, and she is carried into it by the top of her head.
    glm::vec2 root = glm::vec2(Scene::Get().Drawer()->Root()->Position());
    Run("down 9 " + std::to_string(root.x - 0.4f) + " " + std::to_string(root.y + 5.12f));
    Run("up 9");
    Wait(0.7);
    root = glm::vec2(Scene::Get().Drawer()->Root()->Position());
    glm::vec2 head = glm::vec2(Patient()->GetHead()->Transform()->Position()) + glm::vec2(0.0f, 1.1f);
    Drag(head, root + glm::vec2(1.0f, 5.0f));
    Wait(1);
    ASSERT_EQ(Patient()->Archive().layer, GameConst::LAYER_STORAGE_BOX);
    EXPECT_EQ(Line()->ParentItem(), Line()->Home());
    EXPECT_FALSE(Line()->AttachedToCharacter());
    float level = Stand()->GetInfusionBag()->FillAmount();
    Wait(2);
    EXPECT_FLOAT_EQ(Stand()->GetInfusionBag()->FillAmount(), level);
    EXPECT_TRUE(Patient()->CanTouch()) << "she is not left untouchable";
    Open(WARD);
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->ParentItem(), Line()->Home());
}
