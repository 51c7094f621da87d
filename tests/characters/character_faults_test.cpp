/*
 * Opens real places of the town, puts one character in an awkward state and checks that the links
 * between it and its things still hold. Some steps call the character directly, while others go
 * through Run, which plays finger, camera and waiting commands against the running game. Most
 * tests then open a place again and repeat their checks on what was stored. Items are looked up
 * afresh after each such Open, and no pointer from before it is used again.
 */
#include <string>
#include <vector>

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/game_const.h"
#include "framework/events/base_event.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "kinds/kind_playtest.h"
#include "scene/play/storage_box.h"

// What a character must refuse or survive: links that would make a loop, stored looks that have no drawing, and
// things that vanish while it holds or wears them.
namespace {

constexpr int ENTRANCE = 1;
constexpr int SURGERY = 3;
// Has to stay an id without a drawing for every kind of look the test sets, from brows to shoes.
// If hair 99 gained a drawing, for instance, the check that no hair shows would fail.
constexpr int NO_SUCH_LOOK = 99;
constexpr float HEAD_TOP = 1.15f;  // units above the chin, in the hair

using Attach = BaseItem::AttachType;
using CharacterParts::Hand;

struct CharacterFaults : KindPlaytest {
    // A null node, a missing "Sprite" child, a child without a renderer and a renderer without a
    // sprite all count as showing nothing. Whether the node is active is not looked at, so hair
    // hidden under a cap has to be checked with ActiveSelf instead.
    static bool Shows(engine::Node* node) {
        auto* sprite = node ? node->Find("Sprite") : nullptr;
        auto* renderer = sprite ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->sprite;
    }
    /// A finger takes the character by the top of its head, lifts it `height` units straight up and lets go.
    void Lift(CharacterItem* c, float height) {
        glm::vec2 grip = glm::vec2(c->GetHead()->Transform()->Position()) + glm::vec2(0.0f, HEAD_TOP);
        Run("camera " + std::to_string(grip.x));
        // Both ends share one x, so the lift is straight up. Nothing waits after the release: a
        // caller that needs the character landed must wait itself, and one that needs it in
        // mid-air must go on at once.
        Run("drag " + std::to_string(grip.x) + "," + std::to_string(grip.y) + " " + std::to_string(grip.x) + "," +
            std::to_string(grip.y + height) + " 0.3");
    }
    void Remove(BaseItem* item) {
        // The event names the item by its Index, not its id. Afterwards the item is looked up by
        // id, and the pointer passed in here is not used again.
        GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(item->Index())));
        Run("wait 0.1");
    }
};

}  // namespace

TEST_F(CharacterFaults, AttachingRefusesTheCharacterItselfAndWhatCarriesItBeforeAnythingMoves) {
    Open(ENTRANCE);
    auto* leo = Item<CharacterItem>("C19");
    BaseItem* armchair = Scene::Get().GetItemById("armchair");
    ASSERT_TRUE(leo && armchair);
    // Makes the armchair Leo's parent, which the last three cases need: taking the chair would
    // then close the loop armchair, Leo, armchair.
    ASSERT_TRUE(armchair->AttachItem(leo, DepthType::Front, Attach::Sit, true)) << "Leo sits in the armchair";
    struct Case {
        const char* what;
        BaseItem* item;
        Attach type;
    };
    // The first three cases would make Leo his own parent, the last three would make his parent
    // his child. They differ in attach type so that hand, head, body, leg and clothing are each
    // tried.
    const std::vector<Case> cases{
        {"itself in a hand", leo, Attach::LeftHandTake},
        {"itself on its head", leo, Attach::PutHead},
        {"itself worn", leo, Attach::Wear},
        {"its seat in a hand", armchair, Attach::RightHandTake},
        {"its seat on its body", armchair, Attach::PutBody},
        {"its seat on a leg", armchair, Attach::PutLeftLeg},
    };
    for (const Case& c : cases) {
        // Taken per case because it differs: for Leo it is the chair's sit point, for the armchair
        // whatever node holds it.
        engine::Node* parentBefore = c.item->GetNode()->Parent();
        EXPECT_FALSE(leo->AttachItem(c.item, DepthType::Front, c.type, true)) << c.what;
        EXPECT_EQ(c.item->GetNode()->Parent(), parentBefore) << c.what << ": nothing was re-parented";
        EXPECT_EQ(leo->GetRightHand()->TakeItem(), nullptr) << c.what;
        EXPECT_EQ(leo->GetRightHand()->state, Hand::State::Default) << c.what;
    }
    EXPECT_EQ(leo->ParentItem(), armchair);
    EXPECT_EQ(leo->GetNode()->Parent(), armchair->GetSitPoint()) << "he still sits where he sat";
}

TEST_F(CharacterFaults, StoredLooksWithoutADrawingAreShownAsTheTemplateAllowsAndSurviveARestart) {
    Open(ENTRANCE);
    auto* leo = Item<CharacterItem>("C19");
    ASSERT_TRUE(leo);
    // Read before the looks are overwritten, as these are the ids that the face parts must fall
    // back to.
    int eye = leo->GetEyeId(), nose = leo->GetNoseId(), mouth = leo->GetMouthId(), brow = leo->GetBrowId();
    leo->InitFace(NO_SUCH_LOOK, NO_SUCH_LOOK, NO_SUCH_LOOK, NO_SUCH_LOOK, NO_SUCH_LOOK);
    leo->SetHair(NO_SUCH_LOOK);
    leo->InitTops(NO_SUCH_LOOK);
    leo->InitPants(NO_SUCH_LOOK);
    leo->InitShoes(NO_SUCH_LOOK);
    CharacterParts::Face* face = leo->GetFace();
    // Brows, eyes, noses and mouths keep the last look that has a drawing; features, hair and garments go bare.
    EXPECT_EQ(leo->GetBrowId(), brow);
    EXPECT_EQ(leo->GetEyeId(), eye);
    EXPECT_EQ(leo->GetNoseId(), nose);
    EXPECT_EQ(leo->GetMouthId(), mouth);
    EXPECT_TRUE(Shows(face->eye.Get()));
    EXPECT_TRUE(Shows(face->mouth.Get()));
    EXPECT_FALSE(Shows(face->feature.Get()));
    EXPECT_FALSE(Shows(leo->GetFrontHair()->Transform()));
    EXPECT_FALSE(Shows(leo->GetBody()->tops.Get()));
    EXPECT_FALSE(Shows(leo->GetLeftLeg()->shoe.Get()));
    EXPECT_FLOAT_EQ(leo->CharacterHeight(), CharacterItem::CHARACTER_HEIGHT)
        << "without hair he is of the least height";
    Picture("character_without_looks");

    Open(ENTRANCE);
    leo = Item<CharacterItem>("C19");
    ASSERT_TRUE(leo) << "a record naming looks that have no drawing still builds its character";
    // The stored hair id stays 99 although nothing is drawn for it, unlike the brow, eye, nose and
    // mouth ids, which went back to their earlier values.
    EXPECT_EQ(leo->GetHairId(), NO_SUCH_LOOK);
    EXPECT_FALSE(Shows(leo->GetFrontHair()->Transform()));
    EXPECT_TRUE(Shows(leo->GetFace()->eye.Get())) << "the model's own eyes stay";
}

TEST_F(CharacterFaults, AThingRemovedWhileHeldOrWornLeavesNothingPointingAtIt) {
    Open(SURGERY);
    auto* rosa = Item<CharacterItem>("C03");
    ASSERT_TRUE(rosa);
    BaseItem* cap = Scene::Get().GetItemById("hat_surgeon");
    ASSERT_TRUE(cap && cap->ParentItem() == rosa);
    EXPECT_FALSE(rosa->GetFrontHair()->Transform()->ActiveSelf()) << "the scrub cap hides her hair";
    BaseItem* pillow = Scene::Get().GetItemById("pillow");
    ASSERT_TRUE(pillow);
    // The pillow starts on the bed, so it is released there before the hand takes it.
    Scene::Get().GetItemById("ward_bed_1")->ReleaseAttachItem(pillow);
    ASSERT_TRUE(rosa->AttachItem(pillow, DepthType::Front, Attach::RightHandTake, true));
    EXPECT_EQ(rosa->GetRightHand()->state, Hand::State::Take);

    // Measured while the cap is still on, since the cap adds to her height and the later check
    // needs the difference.
    float capped = rosa->CharacterHeight();
    Remove(cap);
    Remove(pillow);
    EXPECT_EQ(Scene::Get().GetItemById("hat_surgeon"), nullptr);
    EXPECT_TRUE(rosa->ChildItems().empty());
    EXPECT_TRUE(rosa->GetFrontHair()->Transform()->ActiveSelf()) << "her hair shows again";
    EXPECT_LT(rosa->CharacterHeight(), capped);
    EXPECT_EQ(rosa->GetRightHand()->TakeItem(), nullptr);
    EXPECT_EQ(rosa->GetRightHand()->state, Hand::State::Default) << "the emptied hand lets its pose go";
    Run("wait 1");
    Open(SURGERY);
    rosa = Item<CharacterItem>("C03");
    ASSERT_TRUE(rosa);
    EXPECT_TRUE(rosa->ChildItems().empty());
}

TEST_F(CharacterFaults, WhatBelongsToItsPlaceStaysThereWhenItsCharacterGoesIntoTheDrawer) {
    constexpr int CLINICS = 2;
    Open(CLINICS);
    auto* lena = Item<CharacterItem>("C09");
    BaseItem* mirror = Scene::Get().GetItemById("tooth_mirror");
    ASSERT_TRUE(lena && mirror);
    // The mirror may hang on a holder at the start; it is taken off first so that the hand is its
    // only parent.
    if (BaseItem* holder = mirror->ParentItem()) holder->ReleaseAttachItem(mirror);
    ASSERT_TRUE(lena->AttachItem(mirror, DepthType::Front, Attach::RightHandTake, true));
    Run("camera " + std::to_string(lena->GetNode()->Position().x));
    glm::vec2 root = glm::vec2(Scene::Get().Drawer()->Root()->Position());
    // The drawer's tab, pressed where it stands (a tap would first scroll the place under it).
    std::string tab = std::to_string(root.x - 0.4f) + " " + std::to_string(root.y + 5.12f);
    // Here x and y are split by a space, while a drag joins them with a comma. With the drawer's
    // root at (10, -4), the press lands at (9.6, 1.12).
    Run("down 9 " + tab);
    Run("up 9");
    Run("wait 0.7");
    // Read again after the press and the wait, so that the drop point is reckoned from where the
    // drawer stands now.
    root = glm::vec2(Scene::Get().Drawer()->Root()->Position());
    // By the top of her head, clear of her glasses and of what she holds.
    glm::vec2 grip = glm::vec2(lena->GetHead()->Transform()->Position()) + glm::vec2(0.0f, 1.1f);
    Run("drag " + std::to_string(grip.x) + "," + std::to_string(grip.y) + " " + std::to_string(root.x + 1.0f) + "," +
        std::to_string(root.y + 5.0f) + " 0.3");
    Run("wait 1");
    Picture("drawer_keeps_the_mirror_out");
    // Stops the test if she missed the drawer, because the checks on the mirror mean nothing
    // unless she went in.
    ASSERT_EQ(lena->Archive().layer, GameConst::LAYER_STORAGE_BOX);
    EXPECT_EQ(mirror->ParentItem(), Scene::Get().GetItemById("mirror_holder"))
        << "the dentist's mirror stays in the clinic, back on its clip";
    EXPECT_EQ(mirror->Archive().layer, GameConst::LAYER_SCENE);
    EXPECT_EQ(lena->GetRightHand()->TakeItem(), nullptr);
    // Tries the left hand, which has held nothing in this test, so the refusal cannot come from a
    // full hand.
    EXPECT_FALSE(lena->AttachItem(mirror, DepthType::Front, Attach::LeftHandTake, true))
        << "nor does a character in the drawer take it";

    Open(CLINICS);
    mirror = Scene::Get().GetItemById("tooth_mirror");
    ASSERT_TRUE(mirror);
    EXPECT_EQ(mirror->Archive().layer, GameConst::LAYER_SCENE);
    EXPECT_EQ(mirror->Archive().mapId, CLINICS);
}

TEST_F(CharacterFaults, ACharacterStoredWhileItFallsStandsWhereItWouldHaveLandedNextTime) {
    Open(ENTRANCE);
    auto* leo = Item<CharacterItem>("C19");
    ASSERT_TRUE(leo);
    Lift(leo, 2.5f);
    Run("wait 2");
    // The first lift, given two seconds to end, supplies the landing point that the second,
    // interrupted fall is measured against.
    glm::vec2 landed = glm::vec2(leo->GetNode()->Position());
    ASSERT_EQ(leo->ParentItem(), nullptr) << "he is let go where nothing takes him";

    // Lifted as high again, he is still falling when the child leaves the game.
    Lift(leo, 2.5f);
    // Proves that he is still in the air when the place is opened again. Had he already landed,
    // the checks below would pass without testing anything.
    ASSERT_GT(leo->GetNode()->Position().y, landed.y + 0.5f);
    Open(ENTRANCE);
    leo = Item<CharacterItem>("C19");
    ASSERT_TRUE(leo);
    EXPECT_NEAR(leo->GetNode()->Position().x, landed.x, 0.01f);
    EXPECT_NEAR(leo->GetNode()->Position().y, landed.y, 0.01f) << "he stands on the floor, not in the air";
    Run("camera " + std::to_string(landed.x));
    Picture("character_stored_while_falling");
    Run("wait 2");
    // Checked again after two seconds, so a character that starts at the right height but then
    // sinks or falls is caught too.
    EXPECT_NEAR(leo->GetNode()->Position().y, landed.y, 0.01f);
}
