/*
 * Plays sounds and music through an AudioManager on a silent device and checks which clips
 * started, which players still sound and how loud they are. AudioFixture writes silent wave files
 * into the game's resource folder, and the tests then read the device's list of started clips,
 * which is emptied by each reading. Time passes only through engine frames, so the repeat guard
 * can be tested with exact gaps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_manager.h"
#include "game_fixture.h"
#include "silence_wav.h"

namespace {

struct AudioFixture : GameFixture {
    // The base fixture has already made the folder and the engine, and the audio member is built
    // before this body runs. The files must be written before Rescan, or the resources would not
    // know them.
    AudioFixture() {
        engine::AudioDevice::Start(engine::AudioOutput::Silent);
        std::filesystem::create_directories(folder / "Audio");
        for (int i = 0; i < 15; ++i) WriteSilence(folder / "Audio" / ("sound_" + std::to_string(i) + ".wav"));
        WriteSilence(folder / "Audio" / "sound_drag.wav");
        WriteSilence(folder / "Audio" / "music_main_view.wav");
        engine->GetService<engine::Resources>()->Rescan();
        engine::AudioDevice::TakePlayedClips();
    }
    AudioManager audio;
};

}  // namespace

TEST_F(AudioFixture, AOneShotIsTrimmedAndARepeatWithinATenthOfASecondIsDropped) {
    audio.PlaySound(" sound_drag  ");
    engine->Frame(0.05);
    audio.PlaySound("sound_drag");
    // The third call comes 0.12 s after the first but only 0.07 s after the dropped one. It plays,
    // so a dropped repeat does not restart the guard.
    engine->Frame(0.07);
    audio.PlaySound("sound_drag");
    EXPECT_EQ(engine::AudioDevice::TakePlayedClips(), (std::vector<std::string>{"sound_drag", "sound_drag"}))
        << "the one 0.05 s after the first is dropped, the one 0.12 s after it plays";
    audio.PlaySound("   ");
    audio.PlaySound("sound_none");
    EXPECT_TRUE(engine::AudioDevice::TakePlayedClips().empty());

    engine->Frame(0.05);
    audio.Clear();
    audio.PlaySound("sound_drag");
    EXPECT_TRUE(engine::AudioDevice::TakePlayedClips().empty())
        << "a change of screen keeps the guard: a repeat 0.05 s after the last one is still dropped";
    audio.ClearForNewGame();
    audio.PlaySound("sound_drag");
    EXPECT_EQ(engine::AudioDevice::TakePlayedClips(), (std::vector<std::string>{"sound_drag"}))
        << "a game built again hears nothing of the last one's guard";
}

TEST_F(AudioFixture, TheFifteenthOneShotOfAFrameCutsOffTheFirst) {
    // The names all differ, so the repeat guard stays out of it. Fourteen one-shots can sound
    // together, and sound_14 takes the place of sound_0.
    for (int i = 0; i < 15; ++i) audio.PlaySound("sound_" + std::to_string(i));
    std::vector<std::string> playing;
    for (const AudioPlayer& player : audio.SoundsPlayers())
        if (player.source->IsPlaying()) playing.push_back(player.source->Clip()->Name());
    EXPECT_EQ(playing.size(), 14u);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "sound_0"), 0) << "the first was cut off";
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "sound_14"), 1);
}

TEST_F(AudioFixture, AnItemsSoundFadesWithItsDistanceFromTheCamera) {
    engine::Node* item = engine::Node::Create("Item");
    AudioPlayer* player = audio.CreateAudioPlayer(item, true);
    EXPECT_FLOAT_EQ(player->source->Volume(), 0.0f) << "a new 3D player waits for its first distance";
    audio.PlayAudio("sound_drag", true, player);
    struct Case {
        float x, volume;
    };
    // Both sides count alike and the fall is not linear: at 10, half of the 20 units where silence
    // is reached, the volume is still 0.75.
    for (Case c : {Case{25, 0}, {10, 0.75f}, {-10, 0.75f}, {0, 1}, {20, 0}}) {
        item->SetPosition(glm::vec2(c.x, 0));
        audio.UpdateAudioPlayers(0);
        EXPECT_FLOAT_EQ(player->source->Volume(), c.volume) << "at " << c.x;
    }
    // At 5 units an active item would be heard, so the silence below comes from the inactive owner
    // alone.
    item->SetPosition(glm::vec2(5, 0));
    item->SetActive(false);
    audio.UpdateAudioPlayers(0);
    EXPECT_FLOAT_EQ(player->source->Volume(), 0.0f) << "an inactive owner is silent";

    audio.RemoveAudio(player);
    EXPECT_FALSE(player->source->IsPlaying());
    AudioPlayer* again = audio.CreateAudioPlayer(item, false);
    EXPECT_EQ(again, player) << "a given-back player is handed out again";
    EXPECT_FLOAT_EQ(again->source->Volume(), 1.0f) << "at full volume as a 2D player";
}

TEST_F(AudioFixture, GivenBackPlayersShrinkThePoolToFifteenAndStrangersAreIgnored) {
    // Handles rather than pointers, because they turn empty when the pool destroys a player. Of 17
    // given back, 15 stay and 2 handles become empty.
    std::vector<engine::Handle<AudioPlayer>> players(17);
    for (auto& player : players) player.Reset(audio.CreateAudioPlayer(nullptr, false));
    for (auto& player : players) audio.RemoveAudio(player.Get());
    EXPECT_EQ(audio.PoolSize(), AudioManager::AUDIO_PLAYER_NUM);
    EXPECT_EQ(std::count_if(players.begin(), players.end(), [](auto& p) { return !p; }), 2);

    AudioPlayer stranger;
    audio.PlayAudio("sound_drag", false, &stranger);
    // Still alive in the pool but given back, so nobody holds it and it must refuse to play.
    AudioPlayer* idle = players.back().Get();
    audio.PlayAudio("sound_drag", false, idle);
    EXPECT_TRUE(engine::AudioDevice::TakePlayedClips().empty()) << "only handed-out pool players play";

    audio.Clear();
    EXPECT_EQ(audio.PoolSize(), 0u);
    EXPECT_FALSE(players.back()) << "the pool's players are gone after a screen change";
}

TEST_F(AudioFixture, MusicAlreadyPlayingIsNotStartedAgain) {
    audio.PlayMusic("music_main_view");
    audio.PlayMusic("music_main_view");
    EXPECT_EQ(engine::AudioDevice::TakePlayedClips(), (std::vector<std::string>{"music_main_view"}));
    EXPECT_TRUE(audio.MusicPlayer().Loop());
    // The lookup has to fail before the current clip is touched, otherwise an unknown name would
    // silence the music.
    audio.PlayMusic("music_none");
    EXPECT_EQ(audio.MusicPlayer().Clip()->Name(), "music_main_view") << "a missing track leaves the music as it was";
}
