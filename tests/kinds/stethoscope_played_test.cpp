#include <glm/geometric.hpp>
#include <string>

#include "body_parts.h"
#include "characters/character_item.h"
#include "engine/node.h"
#include "framework/audio/audio_player.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/tools/stethoscope_box_item.h"
#include "kinds/hospital/tools/stethoscope_item.h"
#include "played_kinds.h"
#include "scene/play/scene.h"
#include "support/played_points.h"

using test_support::Where;

// The check-up room's stethoscope in its case, with fingers alone: the case opens when it is taken up and stays open
// in a patient's hand, the stethoscope listens to a chest for as long as it touches it and flies home when let go.
namespace {

constexpr int CLINICS = 2;
constexpr const char* HOLDER = "C02";   // who stands nearest the examination bed
constexpr const char* PATIENT = "C09";  // who is listened to
constexpr const char* LISTENING = "sound_heartbeat";
constexpr const char* HOLD = " 0.3";

using Type = ItemComponentTrigger::Type;

struct StethoscopePlayed : PlayedKinds {
    StethoscopeItem* Tool() { return dynamic_cast<StethoscopeItem*>(Scene::Get().GetItemById("stethoscope")); }
    StethoscopeBoxItem* Case() {
        return dynamic_cast<StethoscopeBoxItem*>(Scene::Get().GetItemById("stethoscope_box"));
    }
    CharacterItem* Person(const std::string& id) { return dynamic_cast<CharacterItem*>(Scene::Get().GetItemById(id)); }
    /// Whether the sound was started since the last look, and is it still playing.
    bool Played(const std::string& sound) {
        json log = Run("log");
        for (const json& name : log["sounds"])
            if (name == sound) return true;
        return false;
    }
    /// Whether the item's own sound player repeats a sound now (asking gives an item without one a silent one).
    static bool Looping(BaseItem* item) {
        const engine::AudioSource& source = *item->GetAudioPlayer(true)->source;
        return source.IsPlaying() && source.Loop();
    }
};

}  // namespace

TEST_F(StethoscopePlayed, ListensToAChestWhileItsCaseIsInSomeonesHandAndFliesHomeWhenLetGo) {
    Open(CLINICS);
    ASSERT_NE(Tool(), nullptr);
    ASSERT_NE(Case(), nullptr);
    EXPECT_EQ(Case()->GetState(), StethoscopeBoxItem::State::Fold) << "shut on the bed";
    Run("camera " + std::to_string(Where(Case()).x + 3));
    Picture("stethoscope_case_shut");

    // Taken up it opens; given to a patient's hand it stays open.
    CharacterItem* holder = Person(HOLDER);
    ASSERT_NE(holder, nullptr);
    glm::vec2 hand = BodyPartAt(holder, Type::RightHand);
    Run("down 0 " + std::to_string(Where(Case()).x) + " " + std::to_string(Where(Case()).y + 0.3f));
    Run("wait 0.1");
    EXPECT_EQ(Case()->GetState(), StethoscopeBoxItem::State::Unfold) << "opens as soon as it is picked up";
    Run("move 0 " + std::to_string(hand.x) + " " + std::to_string(hand.y));
    Run("wait 0.3");
    Run("up 0");
    Wait(1);
    ASSERT_EQ(Case()->ParentItem(), holder);
    EXPECT_EQ(Case()->GetState(), StethoscopeBoxItem::State::Unfold);
    EXPECT_EQ(Tool()->ParentItem(), Case());
    Picture("stethoscope_case_in_hand");

    // On the chest it listens, and keeps listening while it stays there.
    CharacterItem* patient = Person(PATIENT);
    ASSERT_NE(patient, nullptr);
    glm::vec2 chest = BodyPartAt(patient, Type::Body);
    Run("log");
    glm::vec2 grip = Where(Tool());
    Run("down 0 " + std::to_string(grip.x) + " " + std::to_string(grip.y + 0.1f));
    for (int step = 1; step <= 10; ++step) {
        glm::vec2 at = grip + (chest - grip) * (static_cast<float>(step) / 10.0f);
        Run("move 0 " + std::to_string(at.x) + " " + std::to_string(at.y));
    }
    Wait(0.5);
    EXPECT_EQ(Tool()->TargetItem(), patient);
    EXPECT_TRUE(Played(LISTENING));
    EXPECT_TRUE(Looping(Tool())) << "for as long as it touches";
    Run("camera " + std::to_string((grip.x + chest.x) / 2));
    Picture("stethoscope_on_a_chest");

    // Let go, the sound stops and it flies back into the case in the holder's hand.
    Run("up 0");
    EXPECT_EQ(Tool()->TargetItem(), nullptr);
    EXPECT_FALSE(Looping(Tool()));
    EXPECT_EQ(Tool()->ParentItem(), Case());
    Wait(1);
    EXPECT_FALSE(Tool()->IsFlyingHome());
    EXPECT_LT(glm::distance(Where(Tool()), glm::vec2(Case()->GetPlacePoint()->Position())), 1e-3f);

    // Put down on the bed again, the case shuts and hides the stethoscope; after a restart all is where it was.
    Open(CLINICS);
    EXPECT_EQ(Case()->ParentItem(), Person(HOLDER)) << "the case is still in the holder's hand";
    EXPECT_EQ(Case()->GetState(), StethoscopeBoxItem::State::Unfold);
    EXPECT_EQ(Tool()->ParentItem(), Case());
}

// Put down on the bed again, the case shuts with the stethoscope hidden inside it.
TEST_F(StethoscopePlayed, PutDownOnTheBedTheCaseShutsOverItsStethoscope) {
    Open(CLINICS);
    glm::vec2 bed = Where(Case());
    Run("camera " + std::to_string(bed.x + 3));
    glm::vec2 hand = BodyPartAt(Person(HOLDER), Type::RightHand);
    Run("drag " + At(bed.x, bed.y + 0.3f) + " " + At(hand.x, hand.y) + HOLD);
    Wait(1);
    ASSERT_EQ(Case()->GetState(), StethoscopeBoxItem::State::Unfold);
    EXPECT_TRUE(Tool()->GetNode()->ActiveInHierarchy());
    glm::vec2 grip = Where(Case()) + glm::vec2(0, 0.3f);
    Run("drag " + At(grip.x, grip.y) + " " + At(bed.x, bed.y + 0.5f) + HOLD);
    Wait(1.5);
    EXPECT_NE(Case()->ParentItem(), Person(HOLDER));
    EXPECT_EQ(Case()->GetState(), StethoscopeBoxItem::State::Fold);
    EXPECT_EQ(Tool()->ParentItem(), Case());
    EXPECT_FALSE(Tool()->GetNode()->ActiveInHierarchy()) << "shut inside";
    Picture("stethoscope_case_shut_again");
}
