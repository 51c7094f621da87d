#include <algorithm>
#include <string>

#include "characters/character_item.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/consts/game_const.h"
#include "kinds/everyday/clothes/clothing_item.h"
#include "kinds/everyday/clothes/shoes_item.h"
#include "kinds/kind_playtest.h"
#include "scene/play/storage_box.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Where;

// Tops, pants and shoes under a real finger: picked up they unfold, dropped on a character they dress it and what it
// wore before falls off as an item; it all stays so through the drawer, another place and a restart.
namespace {

constexpr int ENTRANCE = 1;
constexpr int CLINICS = 2;
constexpr const char* KID = "C09";  // a boy who stands on open floor
constexpr float CHEST = 0.9f;       // units above a character's feet: where a tops is let go
constexpr float KNEES = 0.3f;       // where pants are let go
constexpr float ANKLES = 0.1f;      // where shoes are let go
constexpr float LEGS_ONLY = -0.1f;  // an unfolded tops let go here touches his legs and not his body
constexpr float HEAD_TOP = 1.15f;   // units above the chin, in the hair
constexpr float GRAB = 0.15f;       // the finger takes a folded garment this far above its foot
constexpr float ASIDE = 1.0f;       // units from the character where a new garment waits
constexpr float SPACING = 0.7f;
constexpr int SPOTS = 3;
constexpr const char* HOLD = " 0.3";

using Attach = BaseItem::AttachType;

struct ClothesPlayed : KindPlaytest {
    /// A garment laid on the floor beside `c`, as a child would find one.
    BaseItem* Lay(const std::string& id, CharacterItem* c) {
        // Each a little further off, so that none lands on another, on the open floor to the character's left.
        glm::vec2 at = Where(c) - glm::vec2(ASIDE + SPACING * static_cast<float>(laid++ % SPOTS), -0.5f);
        BaseItem* made = Scene::Get().CreateItem(id, at, GameConst::LAYER_SCENE);
        EXPECT_TRUE(made) << id;
        Run("wait 1.5");
        return made;
    }

    /// A finger takes `item` up and lets it go with its foot at `to`.
    void Bring(BaseItem* item, glm::vec2 to) {
        glm::vec2 grab = Where(item) + glm::vec2(0.0f, GRAB);
        Run("camera " + std::to_string((grab.x + to.x) / 2));
        Run("drag " + At(grab) + " " + At(to + glm::vec2(0.0f, GRAB)) + HOLD);
        Run("wait 1.5");
    }

    /// One item of `id` that lies free and shown in the place, or null.
    static BaseItem* FreeOne(const std::string& id) {
        for (BaseItem* item : Scene::Get().Items())
            if (item->Id() == id && !item->ParentItem() && item->GetNode()->ActiveInHierarchy()) return item;
        return nullptr;
    }

    int laid = 0;

    void OpenDrawer() {
        glm::vec2 tab = glm::vec2(Scene::Get().Drawer()->Root()->Position()) + glm::vec2(-0.4f, 5.12f);
        Run("down 9 " + std::to_string(tab.x) + " " + std::to_string(tab.y));
        Run("up 9");
        Run("wait 0.7");
    }
    /// Takes the character by the top of its head, where nothing stands in front of it.
    void Carry(CharacterItem* c, glm::vec2 to) {
        glm::vec2 from = glm::vec2(c->GetHead()->Transform()->Position()) + glm::vec2(0.0f, HEAD_TOP);
        Run("drag " + At(from) + " " + At(to + glm::vec2(0.0f, HEAD_TOP)) + HOLD);
        Run("wait 1.5");
    }
};

void ExpectWorn(CharacterItem* c, const std::string& tops) {
    BaseItem* worn = Scene::Get().GetItemById(tops);
    ASSERT_TRUE(worn) << tops;
    EXPECT_EQ(worn->ParentItem(), c) << tops << " is worn";
    EXPECT_EQ(worn->GetAttachType(), Attach::Wear);
    EXPECT_FALSE(worn->GetNode()->ActiveSelf()) << "a worn tops is not drawn on its own";
}

}  // namespace

TEST_F(ClothesPlayed, DroppedOnACharacterGarmentsDressItAndTheOldOnesFallOffAsItemsThatStaySoThroughAll) {
    Open(CLINICS);
    auto* leo = Item<CharacterItem>(KID);
    ASSERT_TRUE(leo);
    ASSERT_EQ(leo->GetTopsId(), 7);
    ASSERT_EQ(leo->GetPantsId(), 1);
    ASSERT_EQ(leo->GetShoesId(), 2);

    // Picked up, a tops unfolds; carried over the character's hand, the hand does not reach for it.
    auto* coat = dynamic_cast<ClothingItem*>(Lay("tops_13", leo));
    ASSERT_TRUE(coat);
    EXPECT_EQ(coat->GetState(), GarmentItem::State::Fold);
    EXPECT_TRUE(Shown(coat, "Icon"));
    glm::vec2 grab = Where(coat) + glm::vec2(0.0f, GRAB);
    glm::vec2 hand = glm::vec2(leo->GetRightHand()->lowerArm->Position());
    Run("camera " + std::to_string(Where(leo).x + 1.0f));
    Run("down 1 " + std::to_string(grab.x) + " " + std::to_string(grab.y));
    for (int step = 1; step <= 10; ++step) {
        glm::vec2 p = grab + (hand - grab) * (step / 10.0f);
        Run("move 1 " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    Run("wait 0.4");
    EXPECT_EQ(coat->GetState(), GarmentItem::State::Unfold);
    EXPECT_TRUE(Shown(coat, "Body"));
    EXPECT_FALSE(Shown(coat, "Icon"));
    EXPECT_EQ(leo->GetRightHand()->targetItem.Get(), nullptr) << "no hand reaches for an unfolded garment";
    Picture("tops_carried_unfolded");
    // Let go beside him it folds again on the floor.
    glm::vec2 floor = Where(leo) + glm::vec2(-1.5f, 0.8f);
    for (int step = 1; step <= 10; ++step) {
        glm::vec2 p = hand + (floor - hand) * (step / 10.0f);
        Run("move 1 " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    Run("up 1");
    Run("wait 1.5");
    EXPECT_EQ(coat->ParentItem(), nullptr);
    EXPECT_EQ(coat->GetState(), GarmentItem::State::Fold);

    struct Step {
        const char* what;
        BaseItem* garment;
        float height;         // where it is let go, above his feet
        const char* dropped;  // what falls off him
        int tops, pants, shoes;
        bool garmentStays;  // a tops stays on him, worn; pants and shoes go into his part ids
    };
    BaseItem* pants = Lay("pants_08", leo);
    BaseItem* shoes = Lay("shoes_04", leo);
    ASSERT_TRUE(pants && shoes);
    const Step steps[] = {
        {"tops on the chest", coat, CHEST, "tops_07", 13, 1, 2, true},
        {"pants on the legs", pants, KNEES, "pants_01", 13, 8, 2, false},
        {"shoes at the feet", shoes, ANKLES, "shoes_02", 13, 8, 4, false},
    };
    for (const Step& step : steps) {
        int before = Count(step.dropped);
        std::string id = step.garment->Id();
        Sounds();
        Bring(step.garment, Where(leo) + glm::vec2(0.0f, step.height));
        EXPECT_EQ(leo->GetTopsId(), step.tops) << step.what;
        EXPECT_EQ(leo->GetPantsId(), step.pants) << step.what;
        EXPECT_EQ(leo->GetShoesId(), step.shoes) << step.what;
        EXPECT_EQ(Count(step.dropped), before + 1) << step.what << ": the old one falls off";
        BaseItem* old = FreeOne(step.dropped);
        ASSERT_TRUE(old) << step.what << ": and lies free, shown";
        EXPECT_TRUE(old->IsStatic()) << step.what << ": on the ground";
        if (auto* oldTops = dynamic_cast<ClothingItem*>(old)) {
            EXPECT_EQ(oldTops->GetState(), GarmentItem::State::Fold);
        }
        EXPECT_EQ(Count(id), step.garmentStays ? 1 : 0) << step.what;
        auto heard = Sounds();
        EXPECT_NE(std::find(heard.begin(), heard.end(), "sound_explode"), heard.end()) << step.what;
    }
    ExpectWorn(leo, "tops_13");
    Run("camera " + std::to_string(Where(leo).x));
    Picture("character_dressed_by_hand");

    // A tops let go on his legs and shoes let go at his knees dress nothing: they fall to the ground.
    BaseItem* jumper = Lay("tops_04", leo);
    BaseItem* boots = Lay("shoes_07", leo);
    ASSERT_TRUE(jumper && boots);
    Bring(jumper, Where(leo) + glm::vec2(0.0f, LEGS_ONLY));
    Bring(boots, Where(leo) + glm::vec2(0.0f, 0.5f));
    EXPECT_EQ(leo->GetTopsId(), 13);
    EXPECT_EQ(leo->GetShoesId(), 4);
    EXPECT_EQ(jumper->ParentItem(), nullptr);
    EXPECT_EQ(Count("shoes_07"), 1);

    // A restart finds it all so: what he wears, and what fell off him where it fell.
    Open(CLINICS);
    leo = Item<CharacterItem>(KID);
    ASSERT_TRUE(leo);
    EXPECT_EQ(leo->GetTopsId(), 13);
    EXPECT_EQ(leo->GetPantsId(), 8);
    EXPECT_EQ(leo->GetShoesId(), 4);
    ExpectWorn(leo, "tops_13");
    for (const char* id : {"tops_07", "pants_01", "shoes_02", "tops_04"}) {
        BaseItem* old = FreeOne(id);
        ASSERT_TRUE(old) << id << " still lies where it fell";
        if (auto* oldTops = dynamic_cast<ClothingItem*>(old)) {
            EXPECT_EQ(oldTops->GetState(), GarmentItem::State::Fold);
        }
    }

    // Through the drawer into another place, and a restart there, he keeps his clothes.
    Run("camera " + std::to_string(Where(leo).x));
    OpenDrawer();
    Carry(leo, glm::vec2(Scene::Get().Drawer()->Root()->Position()) + glm::vec2(1.0f, 5.0f));
    ASSERT_EQ(leo->Archive().layer, GameConst::LAYER_STORAGE_BOX);
    Open(ENTRANCE);
    leo = Item<CharacterItem>(KID);
    ASSERT_TRUE(leo);
    Run("camera 15.3");
    OpenDrawer();
    Carry(leo, glm::vec2(Scene::Get().Drawer()->Root()->Position()) + glm::vec2(-6.0f, 2.0f));
    EXPECT_EQ(leo->Archive().mapId, ENTRANCE);
    ExpectWorn(leo, "tops_13");
    Open(ENTRANCE);
    leo = Item<CharacterItem>(KID);
    ASSERT_TRUE(leo);
    EXPECT_EQ(leo->GetTopsId(), 13);
    EXPECT_EQ(leo->GetPantsId(), 8);
    EXPECT_EQ(leo->GetShoesId(), 4);
    ExpectWorn(leo, "tops_13");
    Run("camera " + std::to_string(Where(leo).x));
    Picture("character_dressed_in_another_place");
}
