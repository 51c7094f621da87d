/*
 * Each test opens a place, works its items through text commands such as tap, drag and wait, and
 * checks both the item's own state and what its model shows. It then opens the same place again
 * and looks the items up afresh, because the pointers from before belong to the earlier build.
 * Reading the sounds also empties the list, so a bare call just before a step makes the next
 * reading hold that step's sounds alone.
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/frame_animation.h"
#include "kind_playtest.h"
#include "kinds/everyday/switches/click_anim_changer_item.h"
#include "kinds/everyday/switches/click_changer_item.h"
#include "kinds/everyday/switches/click_show_item.h"
#include "kinds/everyday/switches/drag_model_item.h"
#include "kinds/everyday/switches/rotate_item.h"
#include "kinds/everyday/switches/touch_move_item.h"

// The single movable parts of everyday things, worked with a finger in their places and found as they were left after
// a restart.
namespace {

constexpr int CLINICS = 2;
constexpr int SURGERY_FLOOR = 3;
constexpr int NURSERY = 4;
constexpr int CANTEEN = 5;

using SwitchesPlayed = KindPlaytest;

// Measured from the item's own origin, not in world units, so values taken before and after a
// restart can be compared. An offset of 0.5 with a height of 2 gives 1.5.
float ColliderTop(BaseItem* item) {
    return item->Coll()->offset.y + item->Coll()->size.y / 2;
}

}  // namespace

TEST_F(SwitchesPlayed, TheToastPopsAndTheCakeDomeLiftsWithItsTallerShapeAndBothStaySo) {
    Open(CANTEEN);
    auto* toaster = Item<ClickShowItem>("toaster");
    auto* dome = Item<ClickChangerItem>("cake_dome");
    ASSERT_TRUE(toaster && dome);
    ASSERT_EQ(toaster->GetState(), ClickShowItem::State::Hide);
    ASSERT_EQ(dome->GetState(), ClickChangerItem::State::Close);
    EXPECT_FALSE(Shown(toaster, "Toast"));
    EXPECT_TRUE(Shown(dome, "Close"));
    // Kept as a plain number, so it outlives the rebuild and still serves as the measure at the
    // end.
    float closedTop = ColliderTop(dome);
    Run("camera " + std::to_string(toaster->GetNode()->Position().x));
    Picture("toaster_cake_closed");
    Sounds();

    Run("tap toaster");
    Run("tap cake_dome");
    EXPECT_TRUE(Shown(toaster, "Toast"));
    EXPECT_EQ(dome->GetState(), ClickChangerItem::State::Open);
    EXPECT_TRUE(Shown(dome, "Open"));
    EXPECT_FALSE(Shown(dome, "Close"));
    EXPECT_GT(ColliderTop(dome), closedTop);
    // The list is compared in order: the toaster was tapped first, so its sound comes first.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_popper", "sound_cabinet_open"}));
    Picture("toaster_cake_open");

    Open(CANTEEN);
    toaster = Item<ClickShowItem>("toaster");
    dome = Item<ClickChangerItem>("cake_dome");
    ASSERT_TRUE(toaster && dome);
    EXPECT_TRUE(Shown(toaster, "Toast"));
    EXPECT_EQ(dome->GetState(), ClickChangerItem::State::Open);
    EXPECT_TRUE(Shown(dome, "Open"));
    EXPECT_GT(ColliderTop(dome), closedTop);

    Sounds();
    Run("tap cake_dome");
    // Read before the toaster is tapped, so the dome's closing sound stands alone.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_put_down"});
    Run("tap toaster");
    EXPECT_TRUE(Shown(dome, "Close"));
    EXPECT_FLOAT_EQ(ColliderTop(dome), closedTop);
    EXPECT_FALSE(Shown(toaster, "Toast"));
}

TEST_F(SwitchesPlayed, TheDentistsLampSwingsBackAndForthAlongItsAnglesAndKeepsItsWay) {
    Open(CLINICS);
    auto* lamp = Item<RotateItem>("dental_lamp");
    ASSERT_TRUE(lamp);
    // Brought to its first angle, on its way up the list.
    for (int guard = 0; guard < 4 && !(lamp->GetState() == 0); ++guard) Run("tap dental_lamp"), Run("wait 0.3");
    // The swing repeats after four taps (0, -20, -40, -20), so the loop's four are enough from any
    // starting point.
    ASSERT_EQ(lamp->GetState(), 0);
    Run("camera " + std::to_string(lamp->GetNode()->Position().x));
    Picture("dental_lamp_0");

    // The angles are 0, -20 and -40.
    const int visits[] = {-20, -40, -20, 0, -20};
    // The last visit stops at -20 on the way down from 0. That angle is passed in both directions,
    // so the angle by itself does not tell where the next tap leads.
    for (int angle : visits) {
        Run("tap dental_lamp");
        EXPECT_TRUE(lamp->IsTurning());
        Run("wait 0.3");
        EXPECT_FALSE(lamp->IsTurning());
        EXPECT_NEAR(lamp->Model()->LocalRotation(), static_cast<float>(angle), 0.01f) << angle;
        Picture(fmt::format("dental_lamp_{}", -angle));
    }

    Open(CLINICS);
    lamp = Item<RotateItem>("dental_lamp");
    ASSERT_TRUE(lamp);
    EXPECT_NEAR(lamp->Model()->LocalRotation(), -20.0f, 0.01f);
    Run("tap dental_lamp");
    Run("wait 0.3");
    // Reaching -40 rather than 0 shows that the direction was kept along with the angle.
    EXPECT_NEAR(lamp->Model()->LocalRotation(), -40.0f, 0.01f);
}

TEST_F(SwitchesPlayed, TheBedTrayFollowsTheFingerBetweenItsHeightsAndIsNoTap) {
    Open(SURGERY_FLOOR);
    auto* tray = Item<TouchMoveItem>("bed_tray");
    ASSERT_TRUE(tray);
    glm::vec2 at = driver->PlaceToWorld("bed_tray");
    Run("camera " + std::to_string(at.x));
    Picture("bed_tray_start");
    float start = tray->ModelY();

    // A short drag that must stay inside the limits: with the top at 0.6, it moves the full 0.3
    // only if the tray starts at 0.3 or lower.
    Run(fmt::format("drag {},{} {},{}", at.x, at.y, at.x, at.y + 0.3f));
    EXPECT_NEAR(tray->ModelY(), start + 0.3f, 0.01f);
    // The tray has moved, so the finger's starting point is looked up again before each drag.
    at = driver->PlaceToWorld("bed_tray");
    Run(fmt::format("drag {},{} {},{}", at.x, at.y, at.x, at.y + 5));
    // Five units is far more than the whole travel from -0.4 to 0.6, so the tray stops at its
    // limit whatever its height before.
    EXPECT_FLOAT_EQ(tray->ModelY(), 0.6f);
    EXPECT_FLOAT_EQ(tray->Model()->LocalPosition().y, 0.6f);
    Picture("bed_tray_up");
    at = driver->PlaceToWorld("bed_tray");
    Run(fmt::format("drag {},{} {},{}", at.x, at.y, at.x, at.y - 5));
    EXPECT_FLOAT_EQ(tray->ModelY(), -0.4f);
    Picture("bed_tray_down");
    Sounds();
    Run("tap bed_tray");
    EXPECT_TRUE(Sounds().empty());

    Open(SURGERY_FLOOR);
    tray = Item<TouchMoveItem>("bed_tray");
    ASSERT_TRUE(tray);
    EXPECT_FLOAT_EQ(tray->ModelY(), -0.4f);
}

TEST_F(SwitchesPlayed, TheJackInTheBoxSpringsUpAndHidesAndThePinwheelSpinsWhileCarried) {
    Open(NURSERY);
    auto* box = Item<ClickAnimChangerItem>("jack_box");
    auto* pinwheel = Item<DragModelItem>("toy_pinwheel");
    ASSERT_TRUE(box && pinwheel);
    auto* frames = box->Model()->GetComponent<FrameAnimation>();
    ASSERT_NE(frames, nullptr);
    // Starts from A whichever state the place opens with; the wait lets the movement end, as a tap
    // during it would be ignored.
    if (box->GetState() == ClickAnimChangerItem::State::B) Run("tap jack_box"), Run("wait 0.5");
    ASSERT_EQ(box->GetState(), ClickAnimChangerItem::State::A);
    Run("camera " + std::to_string(box->GetNode()->Position().x));
    Picture("jack_box_closed");

    Sounds();
    Run("tap jack_box");
    EXPECT_EQ(box->GetState(), ClickAnimChangerItem::State::B);
    Run("tap jack_box");  // while it springs up, a tap changes nothing
    EXPECT_EQ(box->GetState(), ClickAnimChangerItem::State::B);
    Run("wait 0.5");
    EXPECT_EQ(frames->CurrentFrame(), frames->MaxFrame());
    // Two taps but one sound: the ignored tap is silent too.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_popper"});
    Picture("jack_box_open");

    // Carried, the pinwheel shows its spinning picture; put down, its own again.
    auto* picture = pinwheel->Model()->GetComponent<engine::SpriteRenderer>();
    auto* spinning = pinwheel->Model()->Find("DragModel")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && spinning && picture->sprite && spinning->sprite);
    auto still = picture->sprite;
    glm::vec2 at = driver->PlaceToWorld("toy_pinwheel");
    // The finger goes down, moves and lifts in separate commands, so the picture can be checked
    // while the toy is still held.
    Run(fmt::format("down 0 {} {}", at.x, at.y));
    Run(fmt::format("move 0 {} {}", at.x + 0.5f, at.y + 0.5f));
    EXPECT_EQ(picture->sprite, spinning->sprite);
    Picture("pinwheel_carried");
    Run(fmt::format("move 0 {} {}", at.x + 1, at.y + 1));
    Run("up 0");
    EXPECT_EQ(picture->sprite, still);
    Run("wait 1");
    Picture("pinwheel_put_down");

    Open(NURSERY);
    box = Item<ClickAnimChangerItem>("jack_box");
    ASSERT_TRUE(box);
    frames = box->Model()->GetComponent<FrameAnimation>();
    EXPECT_EQ(box->GetState(), ClickAnimChangerItem::State::B);
    // Checked with no wait after opening: the box stands at its last frame at once instead of
    // springing up again.
    EXPECT_EQ(frames->CurrentFrame(), frames->MaxFrame());
    Run("tap jack_box");
    Run("wait 0.5");
    EXPECT_EQ(box->GetState(), ClickAnimChangerItem::State::A);
    EXPECT_EQ(frames->CurrentFrame(), 0);
}
