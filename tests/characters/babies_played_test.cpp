#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/baby_item.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "kinds/kind_playtest.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Where;

// Babies under a real finger: asleep in their cots, woken smiling when picked up, seated on a chair's very seat,
// dressed in baby garments whose old ones fall off as items, and found so after a restart.
namespace {

constexpr int NURSERY = 4;
constexpr float MIDDLE = 0.6f;  // units above a standing baby's feet: its belly
constexpr float LYING_MIDDLE = 0.7f;
constexpr float CHEST = 1.2f;  // units above a grown-up's feet
constexpr float NEAR = 0.05f;  // units
constexpr const char* HOLD = " 0.3";

using Attach = BaseItem::AttachType;
using FaceState = CharacterParts::Face::State;

struct BabiesPlayed : KindPlaytest {
    /// Where a finger takes a baby: its belly, whether it stands or lies.
    static glm::vec2 Belly(BabyItem* baby) {
        if (baby->GetAttachType() == Attach::LieLeftPlace) return Where(baby) + glm::vec2(-LYING_MIDDLE, MIDDLE);
        return Where(baby) + glm::vec2(0.0f, MIDDLE);
    }

    void Carry(BabyItem* baby, glm::vec2 to) {
        glm::vec2 from = Belly(baby);
        Run("camera " + std::to_string((from.x + to.x) / 2));
        Run("drag " + At(from) + " " + At(to) + HOLD);
        Run("wait 1.5");
    }
};

void ExpectAsleepIn(BabyItem* baby, const std::string& bed) {
    ASSERT_TRUE(baby);
    ASSERT_TRUE(baby->ParentItem());
    EXPECT_EQ(baby->ParentItem()->Id(), bed);
    EXPECT_EQ(baby->GetAttachType(), Attach::LieLeftPlace);
    EXPECT_TRUE(baby->IsAsleep());
    EXPECT_NEAR(std::fmod(baby->GetRotation() + 360.0f, 360.0f), BabyItem::LIE_ANGLE, 0.5f) << "it lies on its back";
}

}  // namespace

TEST_F(BabiesPlayed, BabiesSleepInTheirCotsWakeSmilingSitOnTheSeatAndChangeGarmentsAndStaySo) {
    Open(NURSERY);
    auto* pip = Item<BabyItem>("baby_01");
    auto* kiki = Item<BabyItem>("baby_03");
    auto* juno = Item<BabyItem>("baby_04");
    ASSERT_TRUE(pip && kiki && juno);
    ExpectAsleepIn(pip, "cot");
    ExpectAsleepIn(Item<BabyItem>("baby_02"), "cradle");
    EXPECT_EQ(pip->GetLeftHand(), nullptr) << "a baby has no limbs";
    EXPECT_EQ(pip->GetFrontHair(), nullptr);
    Run("camera " + std::to_string(Where(pip).x + 1.5f));
    Picture("babies_in_their_beds");

    // Taken out of the cot, Pip wakes smiling; after two seconds his face settles.
    glm::vec2 floor = Where(kiki) + glm::vec2(1.0f, MIDDLE);
    Carry(pip, floor);
    EXPECT_EQ(pip->ParentItem(), nullptr);
    EXPECT_FALSE(pip->IsAsleep());
    EXPECT_EQ(pip->GetFace()->state, FaceState::Happy);
    EXPECT_NEAR(pip->GetRotation(), 0.0f, 0.5f) << "up on his feet";
    Run("wait 1");
    EXPECT_EQ(pip->GetFace()->state, FaceState::Default);

    // Kiki goes into the cot in his place and falls asleep.
    BaseItem* cot = Scene::Get().GetItemById("cot");
    ASSERT_TRUE(cot);
    Carry(kiki, Where(cot) + glm::vec2(0.0f, 1.8f));
    ExpectAsleepIn(kiki, "cot");
    Run("camera " + std::to_string(Where(cot).x));
    Picture("baby_laid_in_cot");

    // Juno, taken off the rocking chair and put back, sits on its very seat point.
    BaseItem* chair = Scene::Get().GetItemById("rocking_chair");
    ASSERT_TRUE(chair);
    Carry(juno, Where(juno) + glm::vec2(-5.0f, 0.5f));  // onto the floor, clear of the cot's edge
    ASSERT_EQ(juno->ParentItem(), nullptr);
    Carry(juno, glm::vec2(chair->GetSitPoint()->Position()) + glm::vec2(0.0f, MIDDLE));
    EXPECT_EQ(juno->ParentItem(), chair);
    EXPECT_EQ(juno->GetAttachType(), Attach::Sit);
    EXPECT_LT(glm::distance(Where(juno), glm::vec2(chair->GetSitPoint()->Position())), NEAR) << "no gap under a baby";

    // A garment from the wardrobe dressed on Juno: her own falls off as an item, the new one lives on as her look.
    BaseItem* suit = Scene::Get().GetItemById("baby_clothing_05");
    BaseItem* wardrobe = Scene::Get().GetItemById("sliding_cabinet");
    ASSERT_TRUE(suit && wardrobe);
    EXPECT_EQ(suit->ParentItem(), wardrobe);
    Run("camera " + std::to_string(Where(wardrobe).x));
    Run("tap " + At(Where(wardrobe) + glm::vec2(-0.6f, 1.6f)));
    Run("wait 1");
    EXPECT_EQ(juno->GetTopsId(), 4);
    EXPECT_EQ(Count("baby_clothing_04"), 0);
    Sounds();
    glm::vec2 grab = Where(suit) + glm::vec2(0.0f, 0.2f);
    Run("camera " + std::to_string((grab.x + Where(juno).x) / 2));
    Run("drag " + At(grab) + " " + At(Where(juno) + glm::vec2(0.0f, MIDDLE)) + HOLD);
    Run("wait 1.5");
    EXPECT_EQ(juno->GetTopsId(), 5);
    EXPECT_EQ(Count("baby_clothing_05"), 0) << "the garment that dressed her is gone";
    BaseItem* old = Scene::Get().GetItemById("baby_clothing_04");
    ASSERT_TRUE(old) << "her old one fell off";
    EXPECT_EQ(old->ParentItem(), nullptr);
    EXPECT_TRUE(old->IsStatic());
    auto heard = Sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "sound_explode"), heard.end());
    Run("camera " + std::to_string(Where(juno).x));
    Picture("baby_dressed");

    // Her old garment, let go on a grown-up's chest, dresses nobody: it is a baby's.
    CharacterItem* nurse = nullptr;
    for (BaseItem* item : Scene::Get().Items())
        if (item->ScriptType() == 1 && item->Archive().layer == 0) nurse = dynamic_cast<CharacterItem*>(item);
    ASSERT_TRUE(nurse);
    int nurseTops = nurse->GetTopsId();
    grab = Where(old) + glm::vec2(0.0f, 0.2f);
    Run("camera " + std::to_string((grab.x + Where(nurse).x) / 2));
    Run("drag " + At(grab) + " " + At(Where(nurse) + glm::vec2(0.0f, CHEST)) + HOLD);
    Run("wait 1.5");
    EXPECT_EQ(nurse->GetTopsId(), nurseTops);
    EXPECT_EQ(Count("baby_clothing_04"), 1) << "it falls to the floor as it is";

    // A restart finds them all so.
    Open(NURSERY);
    ExpectAsleepIn(Item<BabyItem>("baby_03"), "cot");
    juno = Item<BabyItem>("baby_04");
    pip = Item<BabyItem>("baby_01");
    ASSERT_TRUE(juno && pip);
    EXPECT_EQ(juno->GetTopsId(), 5);
    EXPECT_EQ(juno->ParentItem(), Scene::Get().GetItemById("rocking_chair"));
    EXPECT_EQ(pip->ParentItem(), nullptr);
    EXPECT_FALSE(pip->IsAsleep());
    ASSERT_TRUE(Scene::Get().GetItemById("baby_clothing_04"));
    EXPECT_EQ(Scene::Get().GetItemById("baby_clothing_04")->ParentItem(), nullptr);
    for (const char* id : {"baby_01", "baby_02", "baby_03", "baby_04"}) EXPECT_EQ(Count(id), 1) << id;
}
