#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "characters/character_item.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/game_const.h"
#include "kinds/kind_playtest.h"
#include "scene/play/storage_box.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Where;
using test_support::Xy;

// The cast under a real finger: carried, dressed, given things to hold, seated, laid in bed, put in the drawer, and
// found again after a restart.
namespace {

constexpr int ENTRANCE = 1;
constexpr int CLINICS = 2;
constexpr int SURGERY = 3;
constexpr int CANTEEN = 5;
constexpr int CAST = 24;
// Body, tops with its back and print, pants, head, two hairs, five face parts; an arm's upper and lower part and
// sleeves; a leg's upper and lower part, trouser legs and shoe.
constexpr int PART_SPRITES = 13 + 2 * 4 + 2 * 5;
constexpr float HEAD_MIDDLE = 0.6f;  // units above the chin, inside the head's trigger
constexpr float HIPS_TO_MIDDLE = 0.6f;
constexpr float HEAD_TOP = 1.15f;  // units above the chin, in the hair
constexpr const char* HOLD = " 0.3";
constexpr float BED_FRONT = 1.1f;  // units above a ward bed's foot, on its front below the mattress
constexpr int FINGER_STEPS = 10;   // moves of a finger from one stop to the next

using Attach = BaseItem::AttachType;
using CharacterParts::Hand;
using CharacterParts::Leg;

struct CharactersPlayed : KindPlaytest {
    CharacterItem* Person(const std::string& id) { return Item<CharacterItem>(id); }

    static glm::vec2 HeadPoint(CharacterItem* c) {
        return Where(c->GetHead()->Transform()) + glm::vec2(0, HEAD_MIDDLE);
    }
    static glm::vec2 HandPoint(CharacterItem* c) { return Where(c->GetRightHand()->lowerArm.Get()); }

    /// Picks the character up by the top of its head, where nothing stands in front of it, and carries it so that its
    /// middle ends up at `to`; `frame` first brings both ends into view.
    void Carry(CharacterItem* c, glm::vec2 to, bool frame = true) {
        glm::vec2 grip = Grip(c);
        glm::vec2 middle = Where(c->GetBody()->Transform()) + glm::vec2(0, HIPS_TO_MIDDLE);
        glm::vec2 end = to + (grip - middle);
        if (frame) Frame(grip, end);
        Run("drag " + At(grip) + " " + At(end) + HOLD);
        Run("wait 1.5");
    }
    static glm::vec2 Grip(CharacterItem* c) { return Where(c->GetHead()->Transform()) + glm::vec2(0, HEAD_TOP); }

    /// Brings a drag's both ends into view, so that the finger never nears an edge that scrolls.
    void Frame(glm::vec2 from, glm::vec2 to) { Run("camera " + std::to_string((from.x + to.x) / 2)); }

    /// A finger takes the item at `place` to `to` and lets go.
    void Bring(const std::string& place, glm::vec2 to) {
        glm::vec2 from = driver->PlaceToWorld(place);
        Frame(from, to);
        Run("drag " + place + " " + At(to) + HOLD);
        Run("wait 1");
    }

    /// How many items of each cast id the running game has, in the map and the drawer.
    std::map<std::string, int> CastCount() {
        std::map<std::string, int> seen;
        nlohmann::ordered_json answer = Run("items");
        for (const auto& item : answer["items"])
            if (item["scriptType"] == 1) ++seen[item["id"].get<std::string>()];
        return seen;
    }

    void OpenDrawer() {
        // The tab is pressed where it stands: a tap would first scroll the place under it.
        glm::vec2 tab = Where(Scene::Get().Drawer()->Root()) + glm::vec2(-0.4f, 5.12f);
        Run("down 9 " + Xy(tab));
        Run("up 9");
        Run("wait 0.7");
    }
};

}  // namespace

TEST_F(CharactersPlayed, CarriedByTheBodyItsLimbsSwingThenComeToRestAndItBlinks) {
    Open(ENTRANCE);
    CharacterItem* leo = Person("C19");
    ASSERT_TRUE(leo);
    Look(leo);
    Hand* right = leo->GetRightHand();
    Leg* leftLeg = leo->GetLeftLeg();
    glm::vec2 grip = Grip(leo);
    Run("down 1 " + std::to_string(grip.x) + " " + std::to_string(grip.y));
    float armSwing = 0, legSwing = 0;
    for (int step = 1; step <= 20; ++step) {
        float dx = step % 10 < 5 ? 0.6f : -0.6f;  // to and fro
        grip.x += dx;
        Run("move 1 " + std::to_string(grip.x) + " " + std::to_string(grip.y + 1.0f));
        armSwing = std::max(armSwing, std::abs(right->upperAngle - Hand::NORMAL_UPPER_ANGLE));
        legSwing = std::max(legSwing, std::abs(leftLeg->upperAngle));
    }
    Picture("character_carried");
    EXPECT_GT(armSwing, 10.0f) << "the arms swing while the character is carried";
    EXPECT_GT(legSwing, 10.0f) << "and so do the legs";
    Run("up 1");
    Run("wait 3");
    EXPECT_FLOAT_EQ(right->upperAngle, Hand::NORMAL_UPPER_ANGLE) << "set down, the arms come to rest";
    EXPECT_FLOAT_EQ(leftLeg->upperAngle, 0.0f);

    bool blinked = false;
    for (int tenth = 0; tenth < 130 && !blinked; ++tenth) {
        Run("wait 0.1");
        blinked = leo->GetFace()->eyeState == CharacterParts::Face::EyeState::Close;
    }
    EXPECT_TRUE(blinked) << "a character blinks every 7 to 12 seconds";
    Run("wait 0.4");
    EXPECT_EQ(leo->GetFace()->eyeState, CharacterParts::Face::EyeState::Normal) << "and opens its eyes again";
}

TEST_F(CharactersPlayed, AHatGoesOnAHeadAThingIntoAHandAChildOnAChairAndAllOfItStaysSoThroughTheDrawer) {
    Open(ENTRANCE);
    CharacterItem* leo = Person("C19");
    ASSERT_TRUE(leo);
    BaseItem* hat = leo->GetLeftHand()->TakeItem();
    ASSERT_TRUE(hat && hat->Id() == "hat_party") << "Leo starts with a party hat in his hand";
    EXPECT_EQ(leo->GetLeftHand()->state, Hand::State::Take);
    Run("camera 15.3");
    Picture("character_holds_hat");

    // The hat goes from his hand onto his head, which makes him taller.
    float bareHeight = leo->CharacterHeight();
    // Straight up from his hand, whose reach it touches as it is picked up.
    Bring("hat_party", HeadPoint(leo));
    EXPECT_EQ(hat->ParentItem(), leo);
    EXPECT_EQ(hat->GetAttachType(), Attach::PutHead);
    EXPECT_EQ(leo->GetLeftHand()->TakeItem(), nullptr);
    EXPECT_EQ(leo->GetLeftHand()->state, Hand::State::Default) << "the emptied hand lets its pose go";
    EXPECT_GT(leo->CharacterHeight(), bareHeight);

    // A clipboard goes into his hand.
    BaseItem* clipboard = Scene::Get().GetItemById("clipboard");
    ASSERT_TRUE(clipboard);
    Bring("clipboard", HandPoint(leo));
    EXPECT_EQ(clipboard->ParentItem(), leo);
    EXPECT_EQ(clipboard->GetAttachType(), Attach::RightHandTake);
    EXPECT_EQ(leo->GetRightHand()->state, Hand::State::Take);
    Picture("character_hat_and_clipboard");

    // He sits in the armchair with both.
    BaseItem* armchair = Scene::Get().GetItemById("armchair");
    ASSERT_TRUE(armchair);
    Carry(leo, Where(armchair->GetNode()) + glm::vec2(0, 1.2f));
    EXPECT_EQ(leo->ParentItem(), armchair);
    EXPECT_EQ(leo->GetAttachType(), Attach::Sit);
    EXPECT_EQ(leo->GetLeftLeg()->state, Leg::State::Sit);
    Picture("character_sits");

    // A restart finds it all so.
    Open(ENTRANCE);
    leo = Person("C19");
    ASSERT_TRUE(leo);
    EXPECT_EQ(leo->ParentItem(), Scene::Get().GetItemById("armchair"));
    EXPECT_EQ(leo->GetLeftLeg()->state, Leg::State::Sit);
    hat = Scene::Get().GetItemById("hat_party");
    clipboard = Scene::Get().GetItemById("clipboard");
    ASSERT_TRUE(hat && clipboard);
    EXPECT_EQ(hat->ParentItem(), leo);
    EXPECT_EQ(hat->GetAttachType(), Attach::PutHead);
    EXPECT_EQ(leo->GetRightHand()->TakeItem(), clipboard);

    // He goes into the drawer with his hat and his clipboard; the drawer stacks its people by their heights.
    Run("camera 15.3");
    OpenDrawer();
    Carry(leo, Where(Scene::Get().Drawer()->Root()) + glm::vec2(1.0f, 5.0f), false);
    EXPECT_EQ(leo->Archive().layer, GameConst::LAYER_STORAGE_BOX);
    EXPECT_EQ(hat->ParentItem(), leo);
    EXPECT_EQ(clipboard->ParentItem(), leo);
    EXPECT_EQ(Scene::Get().Drawer()->Items().size(), 7u) << "six wait there from the start";
    Picture("drawer_with_leo");

    // In another place, after a restart, he comes out of the drawer as he went in.
    Open(CLINICS);
    leo = Person("C19");
    ASSERT_TRUE(leo);
    EXPECT_EQ(leo->Archive().layer, GameConst::LAYER_STORAGE_BOX);
    OpenDrawer();
    Carry(leo, Where(Scene::Get().Drawer()->Root()) + glm::vec2(-6.0f, 2.0f), false);
    EXPECT_EQ(leo->Archive().layer, GameConst::LAYER_SCENE);
    EXPECT_EQ(leo->Archive().mapId, CLINICS);
    hat = Scene::Get().GetItemById("hat_party");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->ParentItem(), leo);
    EXPECT_EQ(leo->GetRightHand()->TakeItem(), Scene::Get().GetItemById("clipboard"));
    Look(leo);
    Picture("character_in_another_place");
    Open(CLINICS);
    leo = Person("C19");
    ASSERT_TRUE(leo);
    EXPECT_EQ(leo->Archive().mapId, CLINICS);
    EXPECT_EQ(leo->Archive().layer, GameConst::LAYER_SCENE);
    EXPECT_EQ(leo->GetRightHand()->TakeItem(), Scene::Get().GetItemById("clipboard"));
}

TEST_F(CharactersPlayed, ANewHatTakesTheOldOnesPlaceWhichFallsToTheFloorAtHisFeet) {
    Open(ENTRANCE);
    CharacterItem* paramedic = Person("C07");
    BaseItem* cap = Scene::Get().GetItemById("hat_paramedic");
    BaseItem* wizard = Scene::Get().GetItemById("hat_wizard");
    ASSERT_TRUE(paramedic && cap && wizard);
    ASSERT_EQ(cap->ParentItem(), paramedic);
    Bring("hat_wizard", HeadPoint(paramedic));
    Look(paramedic);
    Picture("character_new_hat");
    EXPECT_EQ(wizard->ParentItem(), paramedic);
    EXPECT_EQ(wizard->GetAttachType(), Attach::PutHead);
    EXPECT_EQ(cap->ParentItem(), nullptr) << "the cap came off";
    EXPECT_EQ(cap->Archive().layer, GameConst::LAYER_SCENE);
    glm::vec2 feet = Where(paramedic->GetNode());
    EXPECT_LT(Where(cap->GetNode()).y, feet.y) << "it lies on the floor just in front of him";
    EXPECT_NEAR(Where(cap->GetNode()).x, feet.x, paramedic->Coll()->size.x);

    Open(ENTRANCE);
    paramedic = Person("C07");
    ASSERT_TRUE(paramedic);
    int hats = 0;
    for (BaseItem* child : paramedic->ChildItems()) hats += child->GetAttachType() == Attach::PutHead;
    EXPECT_EQ(hats, 1) << "one hat on his head after a restart";
    EXPECT_EQ(Scene::Get().GetItemById("hat_wizard")->ParentItem(), paramedic);
    EXPECT_EQ(Scene::Get().GetItemById("hat_paramedic")->ParentItem(), nullptr);
}

TEST_F(CharactersPlayed, LaidOnABedACharacterSleepsRefusesThingsAndWakesWhenTakenOff) {
    Open(SURGERY);
    CharacterItem* rose = Person("C16");
    BaseItem* bed = Scene::Get().GetItemById("ward_bed_1");
    ASSERT_TRUE(rose && bed);
    Carry(rose, Where(bed->GetNode()) + glm::vec2(-5.5f, 1.5f));  // clear of the beds first
    Carry(rose, Where(bed->GetNode()) + glm::vec2(0.0f, 3.0f));
    Picture("character_laid");
    EXPECT_EQ(rose->ParentItem(), bed);
    EXPECT_EQ(rose->GetAttachType(), Attach::LieLeft);
    EXPECT_TRUE(rose->IsAsleep());
    EXPECT_EQ(rose->GetLeftLeg()->state, Leg::State::LieLeft);
    // Lying on her left, her legs lie out straight along the bed, the far one mirrored, shins turned back at the knee.
    for (auto [leg, upper, lower, mirror] :
         {std::tuple{rose->GetLeftLeg(), 20.0f, -30.0f, 1.0f}, std::tuple{rose->GetRightLeg(), -20.0f, 30.0f, -1.0f}}) {
        EXPECT_FLOAT_EQ(leg->upperAngle, upper);
        EXPECT_FLOAT_EQ(leg->lowerLeg->LocalRotation(), lower);
        EXPECT_FLOAT_EQ(leg->lowerLeg->LocalScale().x, mirror);
    }
    EXPECT_FALSE(rose->CanPutHead()) << "a sleeper takes nothing on her head";
    EXPECT_FALSE(rose->CanEatThings());
    Look(rose);
    Picture("character_lies");

    Open(SURGERY);
    rose = Person("C16");
    ASSERT_TRUE(rose);
    EXPECT_EQ(rose->ParentItem(), Scene::Get().GetItemById("ward_bed_1")) << "she is still in bed after a restart";
    EXPECT_TRUE(rose->IsAsleep());
    Bring("C16", Where(rose->GetNode()) + glm::vec2(-5.0f, 1.5f));  // taken by the middle of her lying body
    EXPECT_EQ(rose->ParentItem(), nullptr);
    EXPECT_FALSE(rose->IsAsleep()) << "taken off the bed she wakes";
    EXPECT_EQ(rose->GetLeftLeg()->state, Leg::State::Default);
}

TEST_F(CharactersPlayed, LetGoLowOverTheFrontOfABedAPatientLiesInItWhicheverWaySheCameThere) {
    // Carried in from beside the bed, rising, or let down from above, her legs leave the space over the bed before
    // she is let go, while her body still lies over it. Each way is a stop on the way, from where she is let go.
    const std::map<std::string, glm::vec2> ways = {{"from beside", {1.0f, -2.4f}}, {"from above", {0.5f, 3.0f}}};
    for (const auto& [name, stop] : ways) {
        SCOPED_TRACE(name);
        OpenAfresh(SURGERY);  // a fresh town each time, with her on her feet
        CharacterItem* rose = Person("C16");
        BaseItem* bed = Scene::Get().GetItemById("ward_bed_1");
        ASSERT_TRUE(rose && bed);
        // Her feet end over the bed's front, above its foot and below its mattress.
        glm::vec2 grip = Where(rose->GetBody()->Transform()) + glm::vec2(0, HIPS_TO_MIDDLE);
        glm::vec2 end = Where(bed->GetNode()) + glm::vec2(0.0f, BED_FRONT) + (grip - Where(rose->GetNode()));
        Frame(grip, end);
        Run("down 0 " + Xy(grip));
        glm::vec2 at = grip;
        for (glm::vec2 to : {end + stop, end}) {
            for (int step = 1; step <= FINGER_STEPS; ++step)
                Run("move 0 " + Xy(at + (to - at) * (static_cast<float>(step) / FINGER_STEPS)));
            at = to;
        }
        Run("wait 0.3");
        Run("up 0");
        Run("wait 1.5");
        Picture("character_laid_from_the_front");
        EXPECT_EQ(rose->ParentItem(), bed);
        EXPECT_EQ(rose->GetAttachType(), Attach::LieLeft);
    }
}

TEST_F(CharactersPlayed, SpoiledFoodMakesACharacterIllUntilACureAndNormalFoodIsChewed) {
    Open(CANTEEN);
    CharacterItem* tom = Person("C13");
    ASSERT_TRUE(tom);
    BaseItem* apple = Scene::Get().GetItemById("spoiled_apple");
    ASSERT_TRUE(apple);
    Carry(tom, Where(apple->GetNode()) + glm::vec2(2.0f, 1.5f));
    Sounds();
    // Held to his mouth, the apple opens it; let go there, it is eaten.
    glm::vec2 from = driver->PlaceToWorld("spoiled_apple");
    glm::vec2 mouth = Where(tom->GetFace()->mouth.Get());
    Frame(from, mouth);
    Run("down 1 " + Xy(from));
    for (int step = 1; step <= 10; ++step)
        Run("move 1 " + Xy(from + (mouth - from) * (static_cast<float>(step) / FINGER_STEPS)));
    Run("wait 0.3");
    EXPECT_EQ(tom->GetFace()->mouthState, CharacterParts::Face::MouthState::Open);
    Run("up 1");
    Run("wait 1");
    EXPECT_TRUE(tom->GetIsIll());
    EXPECT_EQ(Scene::Get().GetItemById("spoiled_apple"), nullptr) << "the apple is eaten";
    auto heard = Sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "sound_eat"), heard.end());
    EXPECT_EQ(tom->GetFace()->state, CharacterParts::Face::State::Eat);
    Look(tom);
    Picture("character_ill_chewing");

    Open(CANTEEN);
    tom = Person("C13");
    ASSERT_TRUE(tom);
    EXPECT_TRUE(tom->GetIsIll()) << "illness lasts over a restart";
    EXPECT_TRUE(tom->GetFace()->isIll);
    tom->Cure();
    Run("wait 0.5");
    EXPECT_TRUE(tom->GetIsIll()) << "a cure takes a second";
    Run("wait 0.6");
    EXPECT_FALSE(tom->GetIsIll());
    EXPECT_EQ(tom->GetFace()->state, CharacterParts::Face::State::Happy);
    heard = Sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "sound_blink"), heard.end());
    Open(CANTEEN);
    EXPECT_FALSE(Person("C13")->GetIsIll());
}

TEST_F(CharactersPlayed, TheCastStandsInTheTownExactlyOnceEachWhereverTheChildGoes) {
    // Who is not at home in the place shown waits in the drawer, so each place shows everyone met so far once.
    std::map<std::string, int> atHome;
    size_t met = 0;
    for (int place : {ENTRANCE, CLINICS, SURGERY, 4, CANTEEN, 6, ENTRANCE}) {
        Open(place);
        std::map<std::string, int> here = CastCount();
        int inMap = 0;
        for (const auto& [id, count] : here) {
            EXPECT_EQ(count, 1) << id << " stands twice in place " << place;
            if (Scene::Get().GetItemById(id)->Archive().layer == GameConst::LAYER_STORAGE_BOX) continue;
            ++inMap;
            atHome[id] = place;
        }
        EXPECT_EQ(inMap, 3) << "three live in place " << place;
        EXPECT_GE(here.size(), met) << "nobody is lost on the way";
        met = here.size();
    }
    EXPECT_EQ(met, static_cast<size_t>(CAST));
    EXPECT_EQ(atHome.size(), static_cast<size_t>(CAST - 6)) << "six live in the drawer";
}

TEST_F(CharactersPlayed, EachCharacterCarriesASpriteOnlyForEachPartThatShowsAndNoSpareLooks) {
    Open(ENTRANCE);
    int checked = 0;
    for (BaseItem* item : Scene::Get().Items()) {
        auto* person = dynamic_cast<CharacterItem*>(item);
        if (!person || item->ScriptType() != 1) continue;
        SCOPED_TRACE(item->Id());
        std::vector<engine::SpriteRenderer*> renderers;
        item->Model()->GetComponentsInChildren(renderers, true);
        int own = 0, drawn = 0;
        for (engine::SpriteRenderer* renderer : renderers) {
            // What it holds or wears is an item of its own, with sprites of its own.
            if (renderer->GetNode()->GetComponentInParent<BaseItem>() != item) continue;
            ++own;
            drawn += renderer->sprite != nullptr;
            EXPECT_EQ(renderer->GetNode()->Name(), "Sprite") << "a look is kept beside the part that shows it";
        }
        EXPECT_LE(own, PART_SPRITES);
        EXPECT_EQ(drawn, own) << "a part that shows nothing carries no sprite";
        EXPECT_GT(drawn, PART_SPRITES / 2);
        ++checked;
    }
    EXPECT_GE(checked, 9) << "the entrance's three and the drawer's six";
}

TEST_F(CharactersPlayed, DressedInNewClothesACharacterDropsTheOldOnesAndKeepsTheNewLook) {
    Open(ENTRANCE);
    CharacterItem* leo = Person("C19");
    ASSERT_TRUE(leo);
    Look(leo);
    auto count = [](const std::string& id) {
        int n = 0;
        for (BaseItem* item : Scene::Get().Items())
            if (item->Id() == id) ++n;
        return n;
    };
    ASSERT_EQ(leo->GetTopsId(), 3);
    ASSERT_EQ(leo->GetPantsId(), 1);
    ASSERT_EQ(leo->GetShoesId(), 1);
    glm::vec2 at = Where(leo->GetNode());
    BaseItem* coat = Scene::Get().CreateItem("tops_13", at + glm::vec2(0.0f, 1.0f), GameConst::LAYER_SCENE);
    ASSERT_TRUE(coat);
    Sounds();

    struct Step {
        const char* what;
        std::function<void()> dress;
        const char* dropped;  // the garment that falls off
        int tops, pants, shoes;
        bool shoesShown;
    };
    const std::vector<Step> steps{
        {"a new tops", [&] { leo->ChangeTops(coat); }, "tops_03", 13, 1, 1, true},
        {"new pants", [&] { leo->ChangePants(8); }, "pants_01", 13, 8, 1, true},
        {"new shoes", [&] { leo->ChangeShoes(4); }, "shoes_01", 13, 8, 4, true},
        {"pants that cover the feet take the shoes off", [&] { leo->ChangePants(34); }, "shoes_04", 13, 34, 0, false},
    };
    for (const Step& step : steps) {
        int before = count(step.dropped);
        step.dress();
        Run("wait 1.5");
        EXPECT_EQ(count(step.dropped), before + 1) << step.what << ": the old garment falls off";
        EXPECT_EQ(leo->GetTopsId(), step.tops) << step.what;
        EXPECT_EQ(leo->GetPantsId(), step.pants) << step.what;
        EXPECT_EQ(leo->GetShoesId(), step.shoes) << step.what;
        EXPECT_EQ(leo->GetLeftLeg()->shoe->Find("Sprite")->ActiveSelf(), step.shoesShown) << step.what;
        auto heard = Sounds();
        EXPECT_NE(std::find(heard.begin(), heard.end(), "sound_explode"), heard.end()) << step.what;
    }
    EXPECT_EQ(coat->ParentItem(), leo);
    EXPECT_EQ(coat->GetAttachType(), Attach::Wear) << "the new tops is worn";
    Picture("character_dressed");

    Open(ENTRANCE);
    leo = Person("C19");
    ASSERT_TRUE(leo);
    EXPECT_EQ(leo->GetTopsId(), 13);
    EXPECT_EQ(leo->GetPantsId(), 34);
    EXPECT_EQ(leo->GetShoesId(), 0);
    EXPECT_FALSE(leo->GetLeftLeg()->shoe->Find("Sprite")->ActiveSelf());
    BaseItem* worn = Scene::Get().GetItemById("tops_13");
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->ParentItem(), leo) << "the worn tops is still his after a restart";
}
