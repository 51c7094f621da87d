/*
 * Taps four props of the wards and halls with simulated finger commands and checks what they
 * report about themselves against what their nodes show, play or animate. A test opens a floor,
 * finds its item by id, acts on it, and then, except for the cot mobile, opens the same floor
 * again to see what was kept. Opening builds the floor anew, so item and component pointers are
 * fetched again afterwards. Sounds come from a log that reading empties, so what was logged
 * earlier is cleared before the action to be heard.
 */
#include <algorithm>

#include "engine/node.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/frame_animation.h"
#include "framework/animation/sprite_assets.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "kind_playtest.h"
#include "kinds/everyday/screens/speaker_item.h"
#include "kinds/everyday/screens/tv_item.h"
#include "kinds/everyday/screens/tvb_item.h"
#include "kinds/everyday/screens/wind_bell_item.h"

// The waiting room's television, the ward's cartoon television, the nursery's music box and cot mobile, tapped with a
// finger and found as they were left after a restart.
namespace {

constexpr int ENTRANCE = 1;
constexpr int SURGERY_FLOOR = 3;
constexpr int NURSERY = 4;

struct ScreensPlayed : KindPlaytest {
    /// A one-shot is dropped when it repeats within a tenth of a second, and an earlier game in this process may have
    /// played it at the same game time: plays it now and waits, so that the next one is heard, and clears the log.
    void PlayedLongAgo(const char* sound) {
        AudioManager::Instance().PlaySound(sound);
        // Whether the call above plays or is itself dropped as a repeat, twice the guard then goes
        // by, so the next request for this sound falls outside it.
        Run("wait " + std::to_string(2 * AudioManager::REPEAT_GUARD));
        Sounds();
    }

    /// Which of the screen's pictures "Light" shows, by its sprite; -1 for none of them.
    static int Showing(BaseItem* tv) {
        engine::Node* light = tv->Model()->Find("Light");
        auto* list = light->GetComponent<SpriteAssets>()->data.Get();
        auto sprite = light->GetComponent<engine::SpriteRenderer>()->sprite;
        // The index is the place in the node's own sprite list, and the first match wins: two
        // frames sharing a sprite would both report the lower one.
        for (size_t i = 0; i < list->frames.size(); ++i)
            if (list->frames[i].sprite == sprite) return static_cast<int>(i);
        return -1;
    }

    /// Whether the music box's effect is emitting.
    static bool Rising(BaseItem* speaker) {
        std::vector<engine::ParticleSystem*> systems;
        speaker->Model()->Find("DragEfc")->GetComponentsInChildren(systems, true);
        // One emitting system is enough, and an effect without any counts as not rising.
        return std::any_of(systems.begin(), systems.end(), [](auto* system) { return system->IsPlaying(); });
    }

    static FrameAnimation* Cartoon(BaseItem* tv) { return tv->Model()->Find("Light")->GetComponent<FrameAnimation>(); }
};

}  // namespace

TEST_F(ScreensPlayed, TheTelevisionStepsRoundItsThreePicturesAndKeepsTheOneItShows) {
    Open(ENTRANCE);
    auto* tv = Item<TVItem>("tv");
    ASSERT_TRUE(tv);
    Look(tv);
    ASSERT_EQ(tv->PictureIndex(), 0);
    Picture("tv_0");
    Sounds();
    // The fourth tap goes past the wrap and leaves picture 1 showing, so the restart below cannot
    // pass merely by starting at picture 0.
    for (int expected : {1, 2, 0, 1}) {
        Run("tap tv");
        EXPECT_EQ(tv->PictureIndex(), expected);
        EXPECT_EQ(Showing(tv), expected);
        EXPECT_TRUE(Heard("sound_tv_change"));
        Picture("tv_" + std::to_string(expected));
    }

    Open(ENTRANCE);
    tv = Item<TVItem>("tv");
    ASSERT_TRUE(tv);
    EXPECT_EQ(tv->PictureIndex(), 1);
    EXPECT_EQ(Showing(tv), 1);
    // Wrapping is not a remainder: 5 over three pictures would leave 2, but any index past the end
    // goes to 0.
    tv->SetDisplay(5);
    EXPECT_EQ(tv->PictureIndex(), 0) << "a picture past the end wraps to the first";
    tv->SetDisplay(-1);
    EXPECT_EQ(tv->PictureIndex(), 2) << "one before the first is the last";
}

TEST_F(ScreensPlayed, TheWardCartoonFreezesOnItsPictureAtATapAndStaysFrozenThereAfterARestart) {
    Open(SURGERY_FLOOR);
    auto* tv = Item<TVBItem>("ward_tv");
    ASSERT_TRUE(tv);
    Look(tv);
    FrameAnimation* cartoon = Cartoon(tv);
    ASSERT_TRUE(cartoon);
    EXPECT_TRUE(cartoon->isPlaying) << "the cartoon runs from the start";
    int seen = cartoon->CurrentFrame();
    Run("wait 0.3");
    EXPECT_NE(cartoon->CurrentFrame(), seen);
    PlayedLongAgo(AudioConst::BTN_1);

    Run("tap ward_tv");
    int frozen = cartoon->CurrentFrame();
    EXPECT_FALSE(cartoon->isPlaying);
    // State 0 means running, so a frozen frame is stored one higher: stopped on frame 0 it is 1,
    // on frame 3 it is 4.
    EXPECT_EQ(tv->GetState(), frozen + 1);
    EXPECT_TRUE(Heard("sound_btn_1"));
    Run("wait 1");
    EXPECT_EQ(cartoon->CurrentFrame(), frozen);
    Picture("ward_tv_frozen");

    Open(SURGERY_FLOOR);
    tv = Item<TVBItem>("ward_tv");
    ASSERT_TRUE(tv);
    cartoon = Cartoon(tv);
    EXPECT_EQ(tv->GetState(), frozen + 1);
    EXPECT_FALSE(cartoon->isPlaying);
    EXPECT_EQ(cartoon->CurrentFrame(), frozen);

    Run("tap ward_tv");
    EXPECT_EQ(tv->GetState(), 0);
    EXPECT_TRUE(cartoon->isPlaying);
    // The floor was last opened with the cartoon frozen, so this shows that running again is saved
    // as well.
    Open(SURGERY_FLOOR);
    EXPECT_TRUE(Cartoon(Item<TVBItem>("ward_tv"))->isPlaying);
}

TEST_F(ScreensPlayed, TheMusicBoxGoesRoundItsPiecesAndSilenceAndPlaysOnAfterARestart) {
    Open(NURSERY);
    auto* speaker = Item<SpeakerItem>("speaker");
    ASSERT_TRUE(speaker);
    Look(speaker);
    ASSERT_EQ(speaker->MusicIndex(), 0);
    Sounds();
    struct Step {
        int piece;
        const char* heard;  // empty for silence
    };
    // Piece 0 is silence. The round ends on piece 1, so there is music to find again after the
    // restart.
    for (Step step :
         {Step{1, "music_main_view"}, Step{2, "music_main_scene"}, Step{0, ""}, Step{1, "music_main_view"}}) {
        Run("tap speaker");
        EXPECT_EQ(speaker->MusicIndex(), step.piece);
        // Taken before the wait, so the list holds what the tap itself started.
        auto sounds = Sounds();
        Run("wait 1");
        EXPECT_EQ(Rising(speaker), step.piece != 0) << "the music rises from the box while it plays";
        if (step.piece == 2) Picture("speaker_playing");
        if (*step.heard) {
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), step.heard), sounds.end()) << step.heard;
        }
    }

    Open(NURSERY);
    speaker = Item<SpeakerItem>("speaker");
    ASSERT_TRUE(speaker);
    EXPECT_EQ(speaker->MusicIndex(), 1);
    // The last step's Sounds() already took that tap's music out of the log, so this one was
    // started later.
    EXPECT_TRUE(Heard("music_main_view")) << "the piece plays again when the nursery is built";
    // Two taps lead from piece 1 over 2 to 0, and the next opening must keep the silence too.
    Run("tap speaker");
    Run("tap speaker");
    EXPECT_EQ(speaker->MusicIndex(), 0);
    Open(NURSERY);
    EXPECT_EQ(Item<SpeakerItem>("speaker")->MusicIndex(), 0);
}

TEST_F(ScreensPlayed, TheCotMobileRingsAndSwingsOnceAndTapsDuringTheSwingAddNothing) {
    Open(NURSERY);
    auto* mobile = Item<WindBellItem>("baby_mobile");
    ASSERT_TRUE(mobile);
    Look(mobile);
    auto* swing = mobile->Model()->GetComponent<FrameAnimation>();
    ASSERT_TRUE(swing);
    EXPECT_FALSE(swing->isPlaying);
    Sounds();

    Run("tap baby_mobile");
    EXPECT_TRUE(swing->isPlaying);
    EXPECT_TRUE(Heard("sound_wind_bell"));
    // Still within the swing, yet longer than the tenth of a second in which a repeated one-shot
    // is dropped, so that guard cannot hide a second ring.
    Run("wait 0.2");
    Picture("baby_mobile_swinging");
    Run("tap baby_mobile");
    // The first ring was already read from the log above; were it still there, this check would
    // find it.
    EXPECT_FALSE(Heard("sound_wind_bell")) << "a tap during the swing rings nothing more";
    Run("wait 1");
    EXPECT_FALSE(swing->isPlaying);
    Run("tap baby_mobile");
    EXPECT_TRUE(Heard("sound_wind_bell"));
}
