#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/node.h"
#include "engine/render/particle_system.h"
#include "framework/audio/audio_player.h"
#include "kind_playtest.h"
#include "kinds/everyday/containers/washing_machine_item.h"

// The nursery bathroom's washing machine under a real finger: shut with a towel inside it washes, suds churning and
// the drum humming, and goes on washing after a restart; opened, the towel comes out sparkling and can be taken.
namespace {

constexpr int NURSERY = 4;
constexpr const char* MACHINE = "washing_machine";
constexpr const char* TOWEL = "bath_towel";
constexpr const char* DOOR_SECONDS = "wait 1";  // longer than the door's swing
constexpr float DRUM_HEIGHT = 1.3f;             // world units above the machine's foot: into its open drum
constexpr float BESIDE = 2.5f;                  // world units left of the machine: clear floor
constexpr float SUDS_SECONDS = 1.5f;            // longer than one round of the suds, so that stopped ones have ended

struct WashingMachinePlayed : KindPlaytest {
    WashingMachineItem* Machine() { return Item<WashingMachineItem>(MACHINE); }
    /// Whether the suds churn and the drum hums.
    bool Washing() {
        BaseItem* machine = Machine();
        std::vector<engine::ParticleSystem*> suds;
        machine->Model()->Find("DragEfc")->GetComponentsInChildren(suds, true);
        bool churning = std::any_of(suds.begin(), suds.end(), [](auto* s) { return s->IsPlaying() && s->Looping(); });
        const engine::AudioSource& drum = *machine->GetAudioPlayer(true)->source;
        EXPECT_EQ(churning, drum.IsPlaying() && drum.Loop()) << "the suds and the hum go together";
        return churning;
    }

    /// A finger opens or shuts the door and waits until it has swung.
    void TapDoor() {
        Run(std::string("tap ") + MACHINE);
        Run(DOOR_SECONDS);
    }

    /// A finger drags the towel onto the floor beside the machine.
    void TakeOut() {
        float beside = Machine()->GetNode()->Position().x - BESIDE;
        Run("drag " + std::string(TOWEL) + " " + std::to_string(beside) + ",0.4 0.3");
        Run("wait 1");
    }

    std::string IntoDrum() {
        glm::vec2 foot = glm::vec2(Machine()->GetNode()->Position());
        return std::to_string(foot.x) + "," + std::to_string(foot.y + DRUM_HEIGHT);
    }
};

}  // namespace

TEST_F(WashingMachinePlayed, ShutWithATowelInsideItWashesThroughARestartAndOpensOnASparklingTowel) {
    Open(NURSERY);
    WashingMachineItem* machine = Machine();
    ASSERT_TRUE(machine);
    Run("camera " + std::to_string(machine->GetNode()->Position().x));
    BaseItem* towel = Scene::Get().GetItemById(TOWEL);
    ASSERT_TRUE(towel);
    EXPECT_EQ(machine->GetState(), ContainerItem::State::Close);
    Picture("washing_machine_closed");

    // Opened and shut empty, it neither washes nor sparkles.
    TapDoor();
    EXPECT_EQ(machine->GetState(), ContainerItem::State::Open);
    Sounds();
    TapDoor();
    EXPECT_FALSE(Washing());
    auto sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound_blink"), 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound_dryer_close"), 1) << "the door's own sound";

    // Opened, the towel goes in; shut, the machine washes once the door has closed.
    TapDoor();
    Picture("washing_machine_open");
    Run("drag " + std::string(TOWEL) + " " + IntoDrum() + " 0.3");
    Run("wait 1");
    ASSERT_EQ(towel->ParentItem(), machine);
    Run(std::string("tap ") + MACHINE);
    EXPECT_FALSE(Washing()) << "not while the door swings";
    Run(DOOR_SECONDS);
    EXPECT_TRUE(Washing());
    EXPECT_TRUE(Heard("sound_washing_machine"));
    TakeOut();
    EXPECT_EQ(towel->ParentItem(), machine) << "the towel cannot be taken out through the shut door";
    Picture("washing_machine_washing");

    Open(NURSERY);
    machine = Machine();
    towel = Scene::Get().GetItemById(TOWEL);
    ASSERT_TRUE(machine && towel);
    EXPECT_EQ(towel->ParentItem(), machine);
    EXPECT_TRUE(Washing()) << "built shut with the towel inside, it washes at once";
    EXPECT_TRUE(Heard("sound_washing_machine"));
    TakeOut();
    EXPECT_EQ(towel->ParentItem(), machine);

    Run("camera " + std::to_string(machine->GetNode()->Position().x));
    Run(std::string("tap ") + MACHINE);
    EXPECT_TRUE(Washing()) << "it washes until the door is open";
    Run(DOOR_SECONDS);
    EXPECT_TRUE(Heard("sound_blink")) << "the towel comes out sparkling";
    Picture("washing_machine_clean");
    Run("wait " + std::to_string(SUDS_SECONDS));
    EXPECT_FALSE(Washing());
    TakeOut();
    EXPECT_NE(towel->ParentItem(), machine) << "an open machine's washing can be taken out";

    Open(NURSERY);
    EXPECT_EQ(Machine()->GetState(), ContainerItem::State::Open);
    EXPECT_FALSE(Washing());
}
