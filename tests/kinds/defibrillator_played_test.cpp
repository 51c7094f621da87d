#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "body_parts.h"
#include "characters/character_item.h"
#include "engine/node.h"
#include "framework/audio/audio_player.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/tools/defibrillator_displayer_item.h"
#include "kinds/hospital/tools/defibrillator_item.h"
#include "played_kinds.h"
#include "scene/play/scene.h"
#include "support/played_points.h"

using test_support::Where;
using test_support::Xy;

// The theatre's heart-starter under real fingers: its paddles on a patient's chest make her jitter, sound and spark
// and wake the cart's screen; off the chest all of it stops. A patient taken away mid-shock leaves nothing behind:
// no sound goes on, the screen sleeps and the paddles fly home when let go.
namespace {

constexpr int SURGERY = 3;
constexpr const char* PATIENT = "C04";  // who stands by the cart
using Type = ItemComponentTrigger::Type;

struct DefibrillatorPlayed : PlayedKinds {
    DefibrillatorItem* Paddles() { return dynamic_cast<DefibrillatorItem*>(Scene::Get().GetItemById("defib_paddles")); }
    DefibrillatorDisplayerItem* Screen() {
        return dynamic_cast<DefibrillatorDisplayerItem*>(Scene::Get().GetItemById("defib_display"));
    }
    CharacterItem* Patient() { return dynamic_cast<CharacterItem*>(Scene::Get().GetItemById(PATIENT)); }
    static bool Looping(BaseItem* item) {
        const engine::AudioSource& source = *item->GetAudioPlayer(true)->source;
        return source.IsPlaying() && source.Loop();
    }
    /// Finger 0 takes the paddles up and brings them in steps onto `to`, where it stays down.
    void HoldPaddlesOn(glm::vec2 to) {
        glm::vec2 grip = Where(Paddles()) + glm::vec2(0, 0.3f);
        Run("down 0 " + Xy(grip));
        for (int step = 1; step <= 10; ++step)
            Run("move 0 " + Xy(grip + (to - grip) * (static_cast<float>(step) / 10)));
        Wait(0.6);
    }
    void ExpectAllStill() {
        EXPECT_EQ(Paddles()->TargetItem(), nullptr);
        EXPECT_FALSE(Looping(Paddles())) << "no shock sound goes on";
        EXPECT_FALSE(Screen()->IsAwake());
        for (int i = 0; i < DefibrillatorDisplayerItem::READINGS; ++i) EXPECT_EQ(Screen()->Number(i), 0) << "00";
    }
};

}  // namespace

TEST_F(DefibrillatorPlayed, PaddlesOnAChestShakeTheHeartAndWakeTheScreenWhoseReadingsDriftAndAllStopsWhenLetGo) {
    Open(SURGERY);
    ASSERT_NE(Paddles(), nullptr);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Patient(), nullptr);
    Run("camera " + std::to_string(Where(Screen()).x));
    ExpectAllStill();
    Picture("defibrillator_asleep");

    Run("log");
    HoldPaddlesOn(BodyPartAt(Patient(), Type::Body));
    EXPECT_EQ(Paddles()->TargetItem(), Patient());
    EXPECT_TRUE(Looping(Paddles()));
    ASSERT_TRUE(Screen()->IsAwake());
    int lowest = 99, highest = 0, changes = 0, last = Screen()->Number(0);
    for (int frame = 0; frame < 90; ++frame) {
        Run("wait 0.033");
        for (int i = 0; i < DefibrillatorDisplayerItem::READINGS; ++i) {
            lowest = std::min(lowest, Screen()->Number(i));
            highest = std::max(highest, Screen()->Number(i));
        }
        changes += Screen()->Number(0) != last;
        last = Screen()->Number(0);
        if (frame == 30) Picture("defibrillator_shock");
    }
    EXPECT_GE(lowest, DefibrillatorDisplayerItem::MIN_NUM);
    EXPECT_LE(highest, DefibrillatorDisplayerItem::MAX_NUM);
    EXPECT_GT(changes, 3) << "the readings drift in bursts";
    std::vector<std::string> sounds = Run("log")["sounds"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_defibrillator_take"), sounds.end());

    Run("up 0");
    ExpectAllStill();
    Wait(1);
    EXPECT_EQ(Paddles()->ParentItem(), Screen()) << "home on the cart";
    EXPECT_FALSE(Paddles()->IsFlyingHome());
}

TEST_F(DefibrillatorPlayed, APatientTakenAwayMidShockLeavesNothingSoundingAndThePaddlesGoHome) {
    Open(SURGERY);
    Run("camera " + std::to_string(Where(Screen()).x));
    HoldPaddlesOn(BodyPartAt(Patient(), Type::Body));
    ASSERT_TRUE(Screen()->IsAwake());
    // The patient is taken out of the game while the finger still holds the paddles on her chest.
    uint32_t index = Patient()->Index();
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(index)));
    Wait(0.3);
    ASSERT_EQ(Patient(), nullptr);
    ExpectAllStill();
    Run("up 0");
    Wait(1);
    EXPECT_EQ(Paddles()->ParentItem(), Screen());
    ExpectAllStill();
}
