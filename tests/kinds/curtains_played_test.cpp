/*
 * Drives the toy shop's curtain, roller blind and sliding door with scripted taps and drags, then
 * compares each item's state and model with what is expected. Each test opens the scene, moves the
 * camera to the item, acts, and waits out the animation before checking the result. Opening the
 * same scene again serves as the restart, so the later checks read restored state. The camera is
 * placed anew before any further touch.
 */
#include "engine/render/sprite_renderer.h"
#include "machines_playtest.h"

// The stage curtain and its rope, the roller blind and the sliding door of the toy shop under a real finger, and
// each found as it was left after a restart.
namespace {

constexpr float CURTAIN_X = 5.8f;  // the camera's middle over the curtain, the blind and the door
constexpr float DOOR_X = 13.0f;
constexpr double CURTAIN_DOWN_SECONDS = 4.4;  // a pattern comes down over four seconds after the rope's pull
constexpr double DOOR_SECONDS = 1.2;
constexpr float BLIND_TEMPLATE_Y = 1.5f;  // the blind's height as drawn
constexpr float BLIND_MIN_Y = 0.2f;
constexpr float BLIND_MAX_Y = 3.0f;

// Each helper looks its item up by id on every call, so no item pointer is carried across a second
// Open.
struct CurtainsPlayed : MachinesPlaytest {
    CurtainItem* Curtain() { return Item<CurtainItem>("stage_curtain"); }
    /// The pattern the curtain shows: the index of the pattern whose picture the model has.
    int Shown() {
        CurtainItem* curtain = Curtain();
        auto* shown = curtain->Model()->GetComponent<engine::SpriteRenderer>();
        engine::Node* patterns = curtain->Model()->Find("Curtain");
        // Compares sprites, not the curtain's own index, so a wrong picture is caught even when
        // CurIndex is right. Every child needs a SpriteRenderer; if two shared a sprite, the lower
        // index would win, and -1 means no match.
        for (size_t i = 0; i < patterns->ChildCount(); ++i)
            if (patterns->Child(i)->GetComponent<engine::SpriteRenderer>()->sprite == shown->sprite)
                return static_cast<int>(i);
        return -1;
    }
    void Pull() {
        Run("tap curtain_rope");
        Wait(CURTAIN_DOWN_SECONDS);
    }
    float BlindY() { return Item<CurtainBItem>("roller_blind")->Model()->LocalPosition().y; }
    float DoorX() { return Item<SlidingDoorItem>("sliding_door")->Model()->LocalPosition().x; }
};

}  // namespace

TEST_F(CurtainsPlayed, EachPullOfTheRopeLetsTheNextPatternComeDownAndTheLastOneHungIsKept) {
    Open(TOY_SHOP);
    Look(CURTAIN_X);
    ASSERT_EQ(Shown(), 0);
    Run("tap curtain_rope");
    EXPECT_TRUE(Heard("sound_curtain"));
    Wait(1.0);
    Picture("curtain_coming_down");
    EXPECT_FALSE(Curtain()->CanChangeCurtain());
    EXPECT_EQ(Shown(), 0) << "the old pattern hangs until the new one is down";
    Run("tap curtain_rope");
    // Holds only if Heard no longer reports the first pull's sound, already checked above.
    EXPECT_FALSE(Heard("sound_curtain")) << "a pull while the curtain comes down does nothing";
    Wait(CURTAIN_DOWN_SECONDS);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Curtain()->CanChangeCurtain());
    Pull();
    EXPECT_EQ(Shown(), 2);
    Picture("curtain_third_pattern");

    Open(TOY_SHOP);
    EXPECT_EQ(Curtain()->CurIndex(), 2) << "the pattern hung lives on across a restart";
    EXPECT_EQ(Shown(), 2);
    Look(CURTAIN_X);
    // With three patterns the index wraps: 2 goes to 0 here, and the next pull gives 1.
    Pull();
    EXPECT_EQ(Shown(), 0) << "after the last pattern comes the first";
    Pull();
    EXPECT_EQ(Shown(), 1);
}

TEST_F(CurtainsPlayed, TheBlindFollowsTheFingerBetweenItsMarksAndStaysWhereItWasLeft) {
    Open(TOY_SHOP);
    Look(CURTAIN_X);
    EXPECT_FLOAT_EQ(BlindY(), BLIND_TEMPLATE_Y) << "a new blind hangs as drawn";
    // The grab point lies 0.5 above the blind's drawn height, 2.0 above the item's own place.
    glm::vec2 sheet = Where(Item<CurtainBItem>("roller_blind")) + glm::vec2(0.0f, BLIND_TEMPLATE_Y + 0.5f);
    Run("drag " + At(sheet) + " " + At(sheet + glm::vec2(0.0f, -0.6f)));
    EXPECT_NEAR(BlindY(), BLIND_TEMPLATE_Y - 0.6f, 0.02f);
    // The blind now hangs at 0.9, so a further 3.0 down would reach -2.1; it is held at 0.2.
    Run("drag " + At(sheet) + " " + At(sheet + glm::vec2(0.0f, -3.0f)));
    EXPECT_FLOAT_EQ(BlindY(), BLIND_MIN_Y) << "pulled down past its mark, it stops there";
    Picture("blind_down");

    Open(TOY_SHOP);
    EXPECT_FLOAT_EQ(BlindY(), BLIND_MIN_Y) << "the blind comes back where it was left";
    Look(CURTAIN_X);
    // The grab point is worked out afresh from the lowered height: 0.2 + 0.3 = 0.5 above the item.
    glm::vec2 low = Where(Item<CurtainBItem>("roller_blind")) + glm::vec2(0.0f, BLIND_MIN_Y + 0.3f);
    Run("drag " + At(low) + " " + At(low + glm::vec2(0.0f, 5.0f)));
    EXPECT_FLOAT_EQ(BlindY(), BLIND_MAX_Y) << "rolled up, it stops at its upper mark";
    Picture("blind_up");
    Open(TOY_SHOP);
    EXPECT_FLOAT_EQ(BlindY(), BLIND_MAX_Y);
}

TEST_F(CurtainsPlayed, TheSlidingDoorSlidesOpenOnceForTwoQuickTapsAndIsFoundOpen) {
    Open(TOY_SHOP);
    Look(DOOR_X);
    Run("tap sliding_door");
    EXPECT_TRUE(Heard("sound_sliding_door"));
    // Shorter than the slide, so the second tap lands while the door is still moving.
    Wait(0.3);
    Run("tap sliding_door");
    EXPECT_FALSE(Heard("sound_sliding_door")) << "a tap while the door slides does nothing";
    Wait(DOOR_SECONDS);
    // Had the second tap counted, the door could have turned back to Left; state and model
    // position are checked separately.
    EXPECT_EQ(Item<SlidingDoorItem>("sliding_door")->GetState(), SlidingDoorItem::State::Right);
    EXPECT_FLOAT_EQ(DoorX(), SlidingDoorItem::RIGHT_POSITION);
    Picture("sliding_door_open");

    Open(TOY_SHOP);
    EXPECT_EQ(Item<SlidingDoorItem>("sliding_door")->GetState(), SlidingDoorItem::State::Right);
    EXPECT_FLOAT_EQ(DoorX(), SlidingDoorItem::RIGHT_POSITION) << "the door is found open";
    Look(DOOR_X);
    // A tap on the restored door must close it, which shows that it still works after the restart.
    Run("tap sliding_door");
    Wait(DOOR_SECONDS);
    EXPECT_FLOAT_EQ(DoorX(), 0.0f);
    Open(TOY_SHOP);
    EXPECT_EQ(Item<SlidingDoorItem>("sliding_door")->GetState(), SlidingDoorItem::State::Left);
}
