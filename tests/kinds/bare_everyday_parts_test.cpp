/*
 * Builds everyday items without the model parts they normally move or show, and checks that their
 * state, sounds and saved values still behave. `Bare` makes an item of the wanted kind from a
 * small config, the tests touch it directly through `QuicklyTouch` or carry it, and simulated
 * frames or seconds let it run. Results are read from the item's getters, from the clips the audio
 * device has played, and from `Packed`, which shows what would be saved. The last test differs:
 * its swim ring has a real model, and the subject is what it accepts.
 */
#include <algorithm>

#include "../items/item_scene.h"
#include "data/archive_object.h"
#include "engine/audio/audio_device.h"
#include "engine/log.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/place_type_const.h"
#include "kinds/everyday/garden/sprinkler_item.h"
#include "kinds/everyday/garden/watering_pot_item.h"
#include "kinds/everyday/household/fan_item.h"
#include "kinds/everyday/household/shower_nozzle_item.h"
#include "kinds/everyday/household/water_bottle_item.h"
#include "kinds/everyday/rides/kiddie_ride_item.h"
#include "kinds/everyday/rides/swim_ring_item.h"
#include "kinds/everyday/rides/swing_item.h"
#include "kinds/everyday/screens/speaker_item.h"
#include "kinds/everyday/screens/tv_item.h"
#include "kinds/everyday/screens/tvb_item.h"
#include "kinds/everyday/screens/wind_bell_item.h"

// Screens, fans, rides and garden tools built over a bare drawing, a model with nothing but its touch box: each skips
// only what needs the missing part, and answers taps, runs and keeps its state as ever.
namespace {

// The log is quieted for these tests, which build items with parts missing on purpose.
struct BareEverydayParts : ItemScene {
    BareEverydayParts() { engine::Log::SetQuiet(true); }

    // The script type gives both the id and the place: type 34 becomes `bare_34` at x = 34 % 30 =
    // 4. Two items of one type in a test would share id and spot. `edit` runs last, so it can
    // override the values set here.
    template <typename Kind>
    Kind* Bare(int scriptType, std::function<void(ItemData&)> edit = nullptr) {
        auto config = Config("bare_" + std::to_string(scriptType), [&](ItemData& c) {
            c.scriptType = scriptType;
            c.canTouch = true;
            if (edit) edit(c);
        });
        return Make<Kind>(config, {static_cast<float>(scriptType % 30), 0});
    }

    // Packs the item into a fresh archive, so the saved values can be checked without restarting
    // anything.
    static ArchiveObject Packed(BaseItem* item) {
        ArchiveObject packed;
        item->PackData(packed);
        return packed;
    }

    static bool Heard(const std::string& sound) {
        auto sounds = engine::AudioDevice::TakePlayedClips();
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }

    // A default touch is enough here, since the tests call the handlers directly and no finger
    // position matters to them.
    TouchEventData touch;
};

}  // namespace

TEST_F(BareEverydayParts, ScreensWithoutPicturesOrPiecesAnswerTapsAndKeepTheirState) {
    auto* tv = Bare<TVItem>(ItemScriptTypeConst::TV);
    auto* cartoon = Bare<TVBItem>(ItemScriptTypeConst::TVB);
    auto* box = Bare<SpeakerItem>(ItemScriptTypeConst::SPEAKER);
    auto* bell = Bare<WindBellItem>(ItemScriptTypeConst::WIND_BELL);
    ASSERT_TRUE(tv && cartoon && box && bell);
    engine::AudioDevice::TakePlayedClips();
    // The list type is spelled out because the four pointers have different types, from which a
    // braced list could not deduce a common one.
    for (BaseItem* item : std::initializer_list<BaseItem*>{tv, cartoon, box, bell}) item->QuicklyTouch(touch);
    Frames(2);
    EXPECT_EQ(tv->PictureIndex(), 0);
    EXPECT_TRUE(Heard("sound_tv_change")) << "the television still answers the tap";
    EXPECT_EQ(cartoon->GetState(), 0) << "nothing to freeze";
    EXPECT_EQ(Packed(tv).GetInt(AttributeName::STATE), 0);
    EXPECT_EQ(Packed(cartoon).GetInt(AttributeName::STATE), 0);
    EXPECT_FALSE(Heard("sound_wind_bell")) << "a bell without its swing does not ring";
}

TEST_F(BareEverydayParts, AFanWithoutBladesAndAShowerWithoutItsSprayPointStillRunAndSound) {
    auto* fan = Bare<FanItem>(ItemScriptTypeConst::FAN, [](ItemData& c) { c.scriptParams = "1"; });
    auto* shower =
        Bare<ShowerNozzleItem>(ItemScriptTypeConst::SHOWER_NOZZLE, [](ItemData& c) { c.dragEfc = "efc_shower_rain"; });
    ASSERT_TRUE(fan && shower);
    engine::AudioDevice::TakePlayedClips();
    fan->QuicklyTouch(touch);
    shower->QuicklyTouch(touch);
    Seconds(1);
    EXPECT_EQ(fan->GetState(), FanItem::State::Rotate);
    // Speeding up from rest for one second gives a speed equal to the acceleration. The tolerance
    // of 4 leaves room for the stepping of frames.
    EXPECT_NEAR(fan->Speed(), FanItem::ACCELERATION, 4);
    EXPECT_EQ(shower->GetState(), ShowerNozzleItem::State::Open);
    // The config names a spray effect, but without a spray point none is made; the shower still
    // counts as open and sounds.
    EXPECT_EQ(shower->Spray(), nullptr);
    // Taken once and kept, so that both sounds are looked for in the same list.
    auto sounds = engine::AudioDevice::TakePlayedClips();
    for (const char* sound : {"sound_fan_1", "sound_water_2"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), sound), sounds.end()) << sound;
    EXPECT_EQ(Packed(fan).GetInt(AttributeName::STATE), 1);
    EXPECT_EQ(Packed(fan).GetInt(AttributeName::INT_PARAM_1), 0);
    EXPECT_EQ(Packed(shower).GetInt(AttributeName::STATE), 1);
}

TEST_F(BareEverydayParts, RidesWithoutSeatOrSpringStillCountTheirRidersAndBounce) {
    auto* swing = Bare<SwingItem>(ItemScriptTypeConst::SWING);
    auto* ride = Bare<KiddieRideItem>(ItemScriptTypeConst::KIDDIE_RIDE);
    auto* rider = Make(Config("rider"), {20, 0});
    ASSERT_TRUE(swing && ride && rider);
    ASSERT_TRUE(swing->AttachItem(rider, DepthType::Front, BaseItem::AttachType::Sit, true));
    Seconds(1);
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), SwingItem::SHAKE_ANGLE);
    // The swing holds its full angle while the rider sits. Only after the release can it die down,
    // and ten seconds are given for that.
    swing->ReleaseAttachItem(rider);
    Seconds(10);
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), 0) << "it dies out with nothing to show";

    ride->QuicklyTouch(touch);
    Seconds(0.4f);
    EXPECT_NEAR(ride->Lift(), KiddieRideItem::UP_Y, 0.005f);
    // Together with the 0.4 seconds to the top of the bounce this makes 1.8, by which time the
    // ride has come to rest.
    Seconds(1.4f);
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Static);
}

TEST_F(BareEverydayParts, GardenToolsWithoutWaterOrMoundsInReachDoNothing) {
    auto* can = Bare<WateringPotItem>(ItemScriptTypeConst::WATERPOT, [](ItemData& c) { c.canDrag = true; });
    auto* sprinkler = Bare<SprinklerItem>(ItemScriptTypeConst::SPRINKER);
    auto* bottle = Bare<WaterBottleItem>(ItemScriptTypeConst::WATER_BOTTLE, [](ItemData& c) { c.canDrag = true; });
    ASSERT_TRUE(can && sprinkler && bottle);
    Carry(can, {5, 1});
    Carry(bottle, {8, 1});
    Seconds(3);
    // The can was carried for three seconds with no mound about, so it has found nothing to water.
    EXPECT_EQ(can->Target(), nullptr);
    sprinkler->QuicklyTouch(touch);
    // The sprinkler needs no target to be switched: a tap opens it and the next one closes it,
    // five seconds later.
    EXPECT_EQ(sprinkler->GetState(), SprinklerItem::State::Open);
    Seconds(5);
    sprinkler->QuicklyTouch(touch);
    EXPECT_EQ(sprinkler->GetState(), SprinklerItem::State::Close);
}

TEST_F(BareEverydayParts, TheSwimRingTakesABabyAndNothingElseThatIsPlaced) {
    auto ringConfig = Config("ring", [](ItemData& c) {
        c.scriptType = ItemScriptTypeConst::SWIM_RING;
        c.model = "swim_ring";
        c.canPlaceTypes = std::vector<int32_t>{PlaceTypeConst::NULL_TYPE};
    });
    // The ring lists only `NULL_TYPE` as a type it can hold, so the baby is let in by the ring's
    // own rule and not by that list. The duck, an ordinary placed thing, is refused, and so is
    // null.
    auto* ring = MakeModel<SwimRingItem>(ringConfig, {4, 0});
    auto* baby = Make(Config("baby",
                             [](ItemData& c) {
                                 c.scriptType = ItemScriptTypeConst::BABY;
                                 c.placeType = PlaceTypeConst::CHARACTER;
                             }),
                      {8, 0});
    auto* duck = Make(Config("duck", [](ItemData& c) { c.placeType = PlaceTypeConst::NORMAL; }), {10, 0});
    ASSERT_TRUE(ring && baby && duck);
    EXPECT_TRUE(ring->CanPlaceItem(baby));
    EXPECT_FALSE(ring->CanPlaceItem(duck));
    EXPECT_FALSE(ring->CanPlaceItem(nullptr));
}
