#include <fmt/format.h>
#include <set>

#include "data/item_data.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "kind_playtest.h"
#include "kinds/everyday/garden/flowerpot_item.h"
#include "kinds/everyday/garden/grow_plant_item.h"
#include "kinds/everyday/garden/mound_item.h"
#include "kinds/everyday/garden/sprinkler_item.h"
#include "kinds/everyday/garden/watering_pot_item.h"

// The park's garden: plants grown stage by stage with the watering can held by a finger and with the sprinkler, and
// found grown after a restart.
namespace {

constexpr int PARK = 6;
constexpr int FRAMES_PER_SECOND = 60;

struct GardenPlayed : KindPlaytest {
    /// The id of the plant that the pot or mound holds, or "" for none.
    template <typename Holder>
    std::string PlantIn(const std::string& holder) {
        auto* item = Item<Holder>(holder);
        return item && item->Plant() ? item->Plant()->Id() : "";
    }

    /// Takes the watering can with a finger and holds it with its spout over the holder for `seconds`, then lets go.
    void Water(const std::string& holder, double seconds) {
        BaseItem* can = Scene::Get().GetItemById("watering_can");
        BaseItem* target = Scene::Get().GetItemById(holder);
        ASSERT_TRUE(can && target);
        glm::vec2 grip = driver->PlaceToWorld("watering_can");
        glm::vec2 fromFoot = grip - glm::vec2(can->GetNode()->Position());
        glm::vec2 spoutOverTarget = glm::vec2(target->GetNode()->Position()) + SPOUT_TO_FOOT;
        Run(fmt::format("down 0 {} {}", grip.x, grip.y));
        Run(fmt::format("move 0 {} {}", spoutOverTarget.x + fromFoot.x, spoutOverTarget.y + fromFoot.y));
        Run("wait " + std::to_string(seconds));
        Picture("garden_watering_" + holder);
        Run("up 0");
        Run("wait 1");
    }

    // Where the can's foot goes for the water from its spout to land on a holder at its own foot, units.
    static constexpr glm::vec2 SPOUT_TO_FOOT{0.66f, 0.5f};
};

}  // namespace

TEST_F(GardenPlayed, TheWateringCanGrowsAPlantAStageEveryTwoSecondsUntilItIsGrownAndTheGrowthIsKept) {
    Open(PARK);
    ASSERT_EQ(PlantIn<MoundItem>("mound_a"), "carrot_sprout");
    ASSERT_EQ(PlantIn<FlowerpotItem>("pot_clay"), "flower_bud");
    Look(Item<MoundItem>("mound_a"));
    Picture("garden_sprout");
    Sounds();

    Water("mound_a", 1.5);
    EXPECT_EQ(PlantIn<MoundItem>("mound_a"), "carrot_sprout") << "less than two seconds grows nothing";
    Water("mound_a", 4.2);
    EXPECT_EQ(PlantIn<MoundItem>("mound_a"), "carrot") << "two stages in four seconds";
    EXPECT_TRUE(Heard("sound_explode"));
    EXPECT_EQ(Scene::Get().GetItemById("carrot_sprout"), nullptr);
    EXPECT_EQ(
        Scene::Get().GetItemById("carrot_leafy") ? Scene::Get().GetItemById("carrot_leafy")->ParentItem()->Id() : "",
        "mound_c")
        << "only the watered mound's plant grew";
    Picture("garden_carrot_grown");

    Look(Item<FlowerpotItem>("pot_clay"));
    Water("pot_clay", 2.2);
    EXPECT_EQ(PlantIn<FlowerpotItem>("pot_clay"), "sunflower");
    Picture("garden_pot_sunflower");
    Sounds();
    Water("pot_clay", 2.2);
    EXPECT_EQ(PlantIn<FlowerpotItem>("pot_clay"), "sunflower") << "a grown plant stays as it is";
    EXPECT_FALSE(Heard("sound_explode"));

    Open(PARK);
    EXPECT_EQ(PlantIn<MoundItem>("mound_a"), "carrot");
    EXPECT_EQ(PlantIn<FlowerpotItem>("pot_clay"), "sunflower");
}

TEST_F(GardenPlayed, APotHoldsOneThingAMoundTakesOnlyWhatComesFromAboveAndAnUnmakeableStageStaysAsItIs) {
    Open(PARK);
    auto* pot = Item<FlowerpotItem>("pot_clay");
    auto* mound = Item<MoundItem>("mound_b");
    BaseItem* trowel = Scene::Get().GetItemById("trowel");
    ASSERT_TRUE(pot && mound && trowel && pot->Plant());
    EXPECT_FALSE(pot->CanAttatchItem()) << "the pot holds its plant";
    pot->ReleaseAttachItem(pot->Plant());
    EXPECT_EQ(pot->Plant(), nullptr);
    EXPECT_TRUE(pot->CanAttatchItem());

    glm::vec3 foot = mound->GetNode()->Position();
    trowel->GetNode()->SetPosition(glm::vec2(foot.x, foot.y - 0.2f));
    EXPECT_FALSE(mound->CanPlaceItem(trowel)) << "let go below the mound";
    EXPECT_FALSE(mound->CanPlaceItem(nullptr));
    trowel->GetNode()->SetPosition(glm::vec2(foot.x, foot.y + 1));
    EXPECT_TRUE(mound->CanPlaceItem(trowel));

    // A stage whose next one cannot be made stays; the mound keeps it as its plant.
    GrowPlantItem* sprout = mound->Plant();
    ASSERT_TRUE(sprout);
    std::string& next = sprout->Archive().itemData->changeId;
    std::string configured = next;
    next = "no_such_stage";
    EXPECT_FALSE(mound->GrowUp());
    EXPECT_EQ(mound->Plant(), sprout);
    EXPECT_EQ(Scene::Get().GetItemById("flower_sprout"), sprout);
    next = configured;
    EXPECT_TRUE(mound->GrowUp());
    EXPECT_EQ(PlantIn<MoundItem>("mound_b"), "flower_bud");
}

TEST_F(GardenPlayed, TheSprinklerGrowsTheMoundsInItsReachByTurnsWhileOnAndIsOffAfterARestart) {
    Open(PARK);
    auto* sprinkler = Item<SprinklerItem>("sprinkler");
    ASSERT_TRUE(sprinkler);
    Look(sprinkler);
    // A one-shot is dropped when it repeats within a tenth of a second, and an earlier game in this process may have
    // played it at the same game time: played now and waited for, the next one is heard.
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    Run("wait " + std::to_string(2 * AudioManager::REPEAT_GUARD));
    Sounds();
    Run("tap sprinkler");
    EXPECT_EQ(sprinkler->GetState(), SprinklerItem::State::Open);
    EXPECT_TRUE(Heard("sound_btn_1"));
    Run("wait 1");
    Picture("sprinkler_on");

    // Five stages are left in the three mounds: carrot 2, flower 2, carrot 1. Each watering grows one mound, the
    // mounds taking turns, and a grown mound is passed over.
    const char* holders[] = {"mound_a", "mound_b", "mound_c"};
    std::vector<std::string> grewIn;
    auto plants = [&] {
        std::vector<std::string> now;
        for (const char* holder : holders) now.push_back(PlantIn<MoundItem>(holder));
        return now;
    };
    std::vector<std::string> before = plants();
    for (int second = 0; second < 24 * FRAMES_PER_SECOND && grewIn.size() < 6; ++second) {
        driver->Frames(1);
        std::vector<std::string> now = plants();
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != before[i]) grewIn.emplace_back(holders[i]);
        before = now;
    }
    ASSERT_EQ(grewIn.size(), 5u) << "and then nothing more grows";
    EXPECT_EQ(std::set<std::string>(grewIn.begin(), grewIn.begin() + 3).size(), 3u) << "the first three are all three";
    EXPECT_NE(grewIn[3], grewIn[4]) << "the two that can still grow take turns";
    EXPECT_EQ(plants(), (std::vector<std::string>{"carrot", "sunflower", "carrot"}));
    Picture("sprinkler_garden_grown");

    Run("tap sprinkler");
    EXPECT_EQ(sprinkler->GetState(), SprinklerItem::State::Close);
    Run("tap sprinkler");
    Open(PARK);
    EXPECT_EQ(Item<SprinklerItem>("sprinkler")->GetState(), SprinklerItem::State::Close);
    EXPECT_EQ(PlantIn<MoundItem>("mound_b"), "sunflower");
}
