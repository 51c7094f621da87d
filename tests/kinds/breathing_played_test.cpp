#include <string>
#include <vector>

#include "body_parts.h"
#include "characters/character_item.h"
#include "engine/node.h"
#include "framework/audio/audio_player.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/tools/breathing_machine_item.h"
#include "kinds/hospital/tools/breathing_mask_item.h"
#include "played_kinds.h"
#include "scene/play/scene.h"
#include "support/played_points.h"

using test_support::Where;

// The theatre's breathing helper under a real finger: its mask put on a patient's face stays there and breathes,
// taken off it falls silent at once and flies home; the loose mask breathes when a finger puts it on, not when a
// restart puts it back.
namespace {

constexpr int SURGERY = 3;
constexpr const char* PATIENT = "C04";
constexpr const char* BREATHING = "sound_breathing_machine";
using Type = ItemComponentTrigger::Type;

struct BreathingPlayed : PlayedKinds {
    BreathingMachineItem* Hose() {
        return dynamic_cast<BreathingMachineItem*>(Scene::Get().GetItemById("breathing_hose"));
    }
    BreathingMaskItem* Mask() { return dynamic_cast<BreathingMaskItem*>(Scene::Get().GetItemById("breathing_mask")); }
    CharacterItem* Patient() { return dynamic_cast<CharacterItem*>(Scene::Get().GetItemById(PATIENT)); }
    static bool Sounding(BaseItem* item) { return item->GetAudioPlayer(true)->source->IsPlaying(); }
    /// A finger takes the item by the middle of its touch box and lets go at `to`.
    void Carry(const std::string& id, glm::vec2 to) {
        json box = Item(id)["box"];
        ASSERT_TRUE(box.is_array()) << id;
        glm::vec2 grip((box[0].get<float>() + box[2].get<float>()) / 2,
                       (box[1].get<float>() + box[3].get<float>()) / 2);
        Run("drag " + At(grip.x, grip.y) + " " + At(to.x, to.y) + " 0.3");
        Wait(0.5);
    }
};

}  // namespace

TEST_F(BreathingPlayed, TheHelpersMaskBreathesOnAFaceAndFallsSilentWhenTakenOffWhileTheLooseMaskBreathesOnlyWhenPutOn) {
    Open(SURGERY);
    ASSERT_NE(Hose(), nullptr);
    ASSERT_NE(Mask(), nullptr);
    ASSERT_NE(Patient(), nullptr);
    Run("camera " + std::to_string(Where(Hose()).x - 1));
    Run("log");

    Carry("breathing_hose", BodyPartAt(Patient(), Type::Face));
    ASSERT_EQ(Hose()->ParentItem(), Patient()) << "it stays on her";
    EXPECT_TRUE(Heard(BREATHING));
    EXPECT_TRUE(Sounding(Hose()));
    Picture("breathing_mask_on");
    // Taken off and let go over the floor: silent from the moment it leaves her, then home.
    Carry("breathing_hose", Where(Patient()) + glm::vec2(2.0f, 0.5f));
    EXPECT_FALSE(Sounding(Hose()));
    Wait(1);
    EXPECT_EQ(Hose()->ParentItem(), Hose()->Home());
    EXPECT_FALSE(Hose()->IsFlyingHome());

    Run("log");
    Carry("breathing_mask", BodyPartAt(Patient(), Type::Face));
    ASSERT_EQ(Mask()->ParentItem(), Patient());
    EXPECT_TRUE(Heard(BREATHING)) << "put on by a finger, it breathes";
    Picture("loose_mask_on");
    Open(SURGERY);
    EXPECT_EQ(Mask()->ParentItem(), Patient());
    EXPECT_FALSE(Heard(BREATHING)) << "put back by a restart, it is quiet";
}
