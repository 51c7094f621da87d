#include <string>
#include <vector>

#include "body_parts.h"
#include "characters/character_item.h"
#include "engine/node.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/tools/bandage_item.h"
#include "played_kinds.h"
#include "scene/play/scene.h"
#include "support/played_points.h"

using test_support::Where;
using test_support::Xy;

// The theatre's bandage under a real finger: carried over a patient it shows the shape it would take on the
// part below it, let go it wraps that part, and after a restart it is still wrapped there in that shape.
namespace {

constexpr int SURGERY = 3;
constexpr const char* PATIENT = "C16";
using Type = ItemComponentTrigger::Type;
using State = BandageItem::State;

struct BandagePlayed : PlayedKinds {
    BandageItem* Bandage() { return dynamic_cast<BandageItem*>(Scene::Get().GetItemById("theatre_bandage")); }
    CharacterItem* Patient() { return dynamic_cast<CharacterItem*>(Scene::Get().GetItemById(PATIENT)); }
    void MoveTo(glm::vec2 from, glm::vec2 to) {
        for (int step = 1; step <= 8; ++step) Run("move 0 " + Xy(from + (to - from) * (static_cast<float>(step) / 8)));
        Wait(0.4);
    }
    bool LookShown(const char* name) {
        engine::Node* look = Bandage()->Model()->Find(name);
        return look && look->ActiveSelf();
    }
};

}  // namespace

TEST_F(BandagePlayed, CarriedOverAPatientItShowsTheShapeOfThePartBelowAndLetGoItWrapsThatPartOverARestart) {
    Open(SURGERY);
    ASSERT_NE(Bandage(), nullptr);
    ASSERT_NE(Patient(), nullptr);
    EXPECT_EQ(Bandage()->GetState(), State::Normal);
    Run("camera " + std::to_string((Where(Bandage()).x + Where(Patient()).x) / 2));

    glm::vec2 grip = Where(Bandage()) + glm::vec2(0, 0.1f);
    Run("down 0 " + Xy(grip));
    Wait(0.1);
    ASSERT_TRUE(Bandage()->IsDrag()) << Xy(grip) << " box " << Item("theatre_bandage")["box"].dump();
    // The finger holds the roll by its foot: the roll's middle comes to the part when the finger is this far below it.
    constexpr float MIDDLE_ABOVE_FINGER = 0.35f;
    constexpr float SHIN_BELOW_HIP = 0.5f;  // the leg's part hangs from the hip
    glm::vec2 leg = BodyPartAt(Patient(), Type::RightLeg) - glm::vec2(0, MIDDLE_ABOVE_FINGER + SHIN_BELOW_HIP);
    glm::vec2 below = leg - glm::vec2(0, 1.0f);  // come up from below, clear of her hand
    MoveTo(grip, below);
    MoveTo(below, leg);
    EXPECT_EQ(Bandage()->GetState(), State::RightLeg) << "over the right leg it shows the leg look";
    EXPECT_TRUE(LookShown("Leg"));
    EXPECT_FALSE(LookShown("Normal"));
    EXPECT_GT(Bandage()->Model()->LocalScale().x, 0) << "unmirrored";
    EXPECT_NEAR(Bandage()->Model()->Find("Leg")->LocalPosition().x, BandageItem::RIGHT_LEG_X, 1e-4);
    Picture("bandage_over_a_leg");
    glm::vec2 head = BodyPartAt(Patient(), Type::Head) - glm::vec2(0, MIDDLE_ABOVE_FINGER);
    MoveTo(leg, head);
    EXPECT_EQ(Bandage()->GetState(), State::Head);
    Run("log");
    Run("up 0");
    Wait(1);
    ASSERT_EQ(Bandage()->ParentItem(), Patient());
    EXPECT_EQ(Bandage()->GetAttachType(), BaseItem::AttachType::PutHead);
    EXPECT_EQ(Bandage()->GetState(), State::Head);
    EXPECT_TRUE(LookShown("Head"));
    std::vector<std::string> sounds = Run("log")["sounds"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_explode"), sounds.end());
    Picture("bandage_on_the_head");

    Open(SURGERY);
    ASSERT_EQ(Bandage()->ParentItem(), Patient());
    EXPECT_EQ(Bandage()->GetState(), State::Head) << "its shape comes back from where it hangs";
    EXPECT_TRUE(LookShown("Head"));
    EXPECT_FALSE(LookShown("Normal"));

    // Pulled off and let go on the floor, it lies loose again.
    json box = Item("theatre_bandage")["box"];
    ASSERT_TRUE(box.is_array());
    glm::vec2 on((box[0].get<float>() + box[2].get<float>()) / 2, (box[1].get<float>() + box[3].get<float>()) / 2);
    Run("drag " + At(on.x, on.y) + " " + At(on.x + 2.5f, 1.0f) + " 0.3");
    Wait(1.5);
    EXPECT_EQ(Bandage()->ParentItem(), nullptr);
    EXPECT_EQ(Bandage()->GetState(), State::Normal);
    EXPECT_TRUE(LookShown("Normal"));
}
