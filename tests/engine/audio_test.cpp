/*
 * Exercises clips, sources and the audio device without any sound hardware. The fixture starts the
 * device in its silent mode and writes a real WAV file into a temporary folder; the tests load
 * clips from it, hand them to sources and move time forward themselves with Advance. What happened
 * is read back from the source's state, the device's list of played clips and the log's list of
 * problems. Both lists are reached through static calls and emptied by taking them, so the fixture
 * drains them before a test body runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int FIXTURE_RATE = 44100;

// Writes the bytes in memory order, so the header fields come out little-endian, as WAV wants
// them, on a little-endian host.
void Put32(std::ofstream& out, uint32_t v) {
    out.write(reinterpret_cast<const char*>(&v), 4);
}
void Put16(std::ofstream& out, uint16_t v) {
    out.write(reinterpret_cast<const char*>(&v), 2);
}

/// A mono 16-bit WAV of a soft tone lasting seconds.
void WriteTone(const fs::path& file, double seconds) {
    // Half a second gives 22050 frames, which at two bytes each is 44100 bytes of sound.
    auto frames = static_cast<uint32_t>(seconds * FIXTURE_RATE);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 more header bytes plus the samples, so
    // 44136 for half a second.
    Put32(out, 36 + frames * 2);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, the rate, 88200 bytes per second, 2
    // bytes per frame, 16 bits per sample.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, FIXTURE_RATE);
    Put32(out, FIXTURE_RATE * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, frames * 2);
    // A step of 0.06 radians per frame is about 421 Hz. The sample goes through int16_t first
    // because converting a negative double straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < frames; ++i)
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.06))));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::AudioDevice::Start(engine::AudioOutput::Silent);
        // Skipping in SetUp also keeps the test body from running; its timing relies on Advance
        // being the clock.
        if (engine::AudioDevice::IsAudible()) GTEST_SKIP() << "a real sound device was started before these tests";
        WriteTone(dir / "half_second.wav", 0.5);
        // The results are dropped on purpose: the tests compare exact counts, so leftovers from
        // earlier tests must go.
        engine::Log::TakeProblems();
        engine::AudioDevice::TakePlayedClips();
    }
    test_support::TempFolder temp;
    // Members are initialised in the order they are declared, so temp has to stay above dir.
    fs::path dir = temp.Path();
};

TEST_F(AudioTest, MissingEmptyOrCorruptFilesGiveNoClipAndSayWhy) {
    std::ofstream(dir / "garbage.ogg") << "OggS but not really a sound at all";
    std::ofstream(dir / "empty.ogg").close();
    for (const char* name : {"absent.ogg", "garbage.ogg", "empty.ogg"}) {
        EXPECT_EQ(engine::AudioClip::Load(dir / name), nullptr) << name;
        // Taken inside the loop, so that each file is held to exactly one problem of its own.
        auto problems = engine::Log::TakeProblems();
        ASSERT_EQ(problems.size(), 1u) << name;
        EXPECT_NE(problems[0].message.find(fs::path(name).stem().string()), std::string::npos) << problems[0].message;
    }
}

TEST_F(AudioTest, ClipKnowsItsNameAndLength) {
    auto clip = engine::AudioClip::Load(dir / "half_second.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "half_second");
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
}

TEST_F(AudioTest, ALongClipStaysCompressedAndPlaysForItsLengthFromAFileOrBytes) {
    // Three seconds make 264644 bytes with the header, against 44144 for the half-second file.
    WriteTone(dir / "tune.wav", 3.0);  // bigger than a short sound's file
    std::string file = test_support::ReadWholeFile(dir / "tune.wav");
    auto shortClip = engine::AudioClip::Load(dir / "half_second.wav");
    ASSERT_NE(shortClip, nullptr);
    EXPECT_FALSE(shortClip->Streamed());
    // The same checks run on a clip from disk and on one from memory. The string is declared
    // outside the loop, so the viewed bytes outlive both clips.
    for (const auto& clip : {engine::AudioClip::Load(dir / "tune.wav"),
                             engine::AudioClip::FromBytes(std::as_bytes(std::span(file)), "tune")}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->Streamed());
        EXPECT_EQ(clip->Name(), "tune");
        EXPECT_NEAR(clip->Length(), 3.0, 0.01);
        engine::AudioSource source;
        source.SetClip(clip);
        source.Play();
        // The two steps end at 2.9 s and 3.1 s, on either side of the clip's 3 s.
        engine::AudioDevice::Advance(2.9);
        EXPECT_TRUE(source.IsPlaying());
        engine::AudioDevice::Advance(0.2);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, SilentSourcePlaysForTheClipsLengthAndLoopsUntilStopped) {
    auto clip = engine::AudioClip::Load(dir / "half_second.wav");
    ASSERT_NE(clip, nullptr);
    engine::AudioSource once;
    engine::AudioSource looped;
    once.SetClip(clip);
    looped.SetClip(clip);
    looped.SetLoop(true);
    EXPECT_FALSE(once.IsPlaying());
    once.Play();
    looped.Play();
    // Both sources share one clip and one clock: at 0.4 s the half-second clip is still sounding,
    // at 0.6 s only the looped source goes on.
    engine::AudioDevice::Advance(0.4);
    EXPECT_TRUE(once.IsPlaying());
    engine::AudioDevice::Advance(0.2);
    EXPECT_FALSE(once.IsPlaying());
    engine::AudioDevice::Advance(10);
    EXPECT_TRUE(looped.IsPlaying());
    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());

    once.Play();  // again from the start
    engine::AudioDevice::Advance(0.3);
    EXPECT_TRUE(once.IsPlaying());
    // Taking the clip away ends playback at once, and Play without a clip does nothing.
    once.SetClip(nullptr);
    EXPECT_FALSE(once.IsPlaying());
    once.Play();
    EXPECT_FALSE(once.IsPlaying());
    // The three entries are the first Play of each source and the second Play of once. Loop
    // repeats and the Play without a clip add none.
    EXPECT_EQ(engine::AudioDevice::TakePlayedClips(),
              (std::vector<std::string>{"half_second", "half_second", "half_second"}));
    EXPECT_TRUE(engine::AudioDevice::TakePlayedClips().empty());
}

TEST_F(AudioTest, VolumeIsClampedAndMuteKeepsPlaying) {
    auto clip = engine::AudioClip::Load(dir / "half_second.wav");
    engine::AudioSource source;
    source.SetClip(clip);
    source.SetVolume(1.7f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-0.2f);
    EXPECT_EQ(source.Volume(), 0.0f);
    // Even at volume zero and muted, the source reports that it plays: the state follows the
    // clip's progress, not what can be heard.
    source.SetMute(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.Mute());
}

TEST_F(AudioTest, ManySourcesPlayAtOnceAndOutliveNoClip) {
    auto clip = engine::AudioClip::Load(dir / "half_second.wav");
    std::vector<std::unique_ptr<engine::AudioSource>> sources;
    for (int i = 0; i < 150; ++i) {
        sources.push_back(std::make_unique<engine::AudioSource>());
        sources.back()->SetClip(clip);
        sources.back()->SetLoop(true);
        sources.back()->Play();
    }
    clip.reset();  // the sources keep it while they play it
    for (const auto& s : sources) EXPECT_TRUE(s->IsPlaying());
    // This leaves 50 of the 150 sources, so front() is now the one created as number 101.
    sources.erase(sources.begin(), sources.begin() + 100);
    engine::AudioSource fresh;  // takes a channel that a destroyed source gave back
    // The test's own pointer was reset above, so the clip is fetched from a source that still
    // holds it.
    fresh.SetClip(sources.front()->Clip());
    fresh.Play();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_TRUE(sources.back()->IsPlaying());
}

}  // namespace
