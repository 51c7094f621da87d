/*
 * Listens to the baked clips by numbers: the manifest is read once, each clip is decoded through
 * sox to mono samples, and its loudness and peak are worked out. The tests share that one list and
 * check names, looping, levels, seams and duplicates against it. The last test loads the same
 * clips through the engine and compares their lengths with the decoded ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/log.h"

namespace {

namespace fs = std::filesystem;

const fs::path RESOURCES = MENDWELL_RESOURCES;
constexpr double PEAK_LIMIT_DB = -3;
// About a hundredth of full scale: 20 * log10(0.01) = -40.
constexpr double SILENT_BELOW_DB = -40;
// The widest gap allowed between the quietest and the loudest effect, by RMS.
constexpr double EFFECT_SPREAD_DB = 6;
constexpr double MUSIC_UNDER_EFFECTS_DB = 6;
constexpr double MUSIC_LEAST_SECONDS = 60;
constexpr int RATE = 44100;

// clang-format off
// Every clip the code asks for by name; item records may name more.
const std::vector<std::string> NAMED_BY_CODE = {
    "music_main_view", "music_main_scene", "sound_btn_reset", "sound_btn_reset_2", "sound_drag", "sound_put_down",
    "sound_grilling", "sound_explode", "sound_blink", "sound_fruit_machine", "sound_drinking", "sound_embed",
    "sound_suture", "sound_refrigerator_open", "sound_refrigerator_close", "sound_car_1", "sound_car_2",
    "sound_kiddie_ride", "sound_washing_machine", "sound_car_brush_1", "sound_car_brush_2", "sound_dryer_open",
    "sound_dryer_close", "sound_car_dryer", "sound_car_clean", "sound_car_water", "sound_car_mop",
    "sound_extinguisher", "sound_fan_1", "sound_car_spray", "sound_car_lift", "sound_push_pull_door_1",
    "sound_push_pull_door_2", "sound_atm", "sound_atm_error", "sound_error", "sound_btn_1", "sound_cabinet_open",
    "sound_hair_change", "sound_hair_paint", "sound_scissors", "sound_comb", "sound_razor", "sound_hair_dryer",
    "sound_take_photo", "sound_cloth_curtain_open", "sound_cat_door_move_open", "sound_cat_door_move_close",
    "sound_safe_box_open", "sound_safe_box_close", "sound_sliding_door", "sound_water", "sound_water_2",
    "sound_oven_open", "sound_oven_close", "sound_paper", "sound_cat_", "sound_eat", "sound_fall_into_water",
    "sound_curtain", "sound_curtain_open", "sound_curtain_close", "sound_lamp_open_close", "sound_select_paint",
    "sound_closestool_open_close", "sound_gas_stove", "sound_break_maker_1", "sound_break_maker_2",
    "sound_wind_bell", "sound_umberlla", "sound_tv_change", "sound_elevator_door", "sound_popper", "sound_pos",
    "sound_slot_machine_1", "sound_slot_machine_2", "sound_slot_machine_failure", "sound_slot_machine_success",
    "sound_ct_bed_1", "sound_operation_bed_1", "sound_face_lift_machine_1", "sound_face_lift_machine_2",
    "sound_face_lift_light", "sound_vibrator", "sound_ambulance_door", "sound_defibrillator",
    "sound_defibrillator_take", "sound_breathing_machine", "sound_element_creator_1", "sound_element_creator_2",
    "sound_electric_1", "sound_ecg", "sound_dynamo_1", "sound_rotation_btn", "sound_eletric_brake_1",
    "sound_eletric_brake_2", "sound_gem_box_1", "sound_wipe_1", "sound_medicine_machine_1", "sound_bug_point_1",
    "sound_bug_point_2", "sound_bug_point_3", "sound_bug_point_4"};

// Clips that the code plays looping.
const std::set<std::string> LOOPED_BY_CODE = {
    "music_main_view", "music_main_scene", "sound_ecg", "sound_vibrator", "sound_medicine_machine_1",
    "sound_washing_machine", "sound_fan_1", "sound_water_2", "sound_kiddie_ride", "sound_car_1", "sound_car_2",
    "sound_car_brush_2", "sound_car_dryer", "sound_car_water", "sound_grilling", "sound_gas_stove",
    "sound_slot_machine_2", "sound_drinking", "sound_fruit_machine", "sound_wipe_1"};
// clang-format on

struct Clip {
    // The file's name under Audio without its extension, and the name the code asks for.
    std::string name;
    bool loop = false;
    bool music = false;
    std::vector<float> samples;  // mono, at RATE
    // Both levels are relative to full scale, so 0 is an amplitude of 1 and quieter sounds are
    // negative.
    double rmsDb = 0;
    double peakDb = 0;
};

// Turns an amplitude into decibels: 0.5 gives about -6. The floor of 1e-9 keeps log10 from zero,
// so pure silence reads as -180 and not as minus infinity.
double Db(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

// Has sox mix the file down to one channel, resample it to RATE and write raw 32-bit floats to the
// pipe. Error output is dropped, so a file that cannot be decoded, or a sox that cannot be run,
// shows only as an empty result.
std::vector<float> Decode(const fs::path& file) {
    std::string command = "sox -R '" + file.string() + "' -t f32 -c 1 -r " + std::to_string(RATE) + " - 2>/dev/null";
    std::vector<float> samples;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        float block[4096];
        size_t got = 0;
        while ((got = fread(block, sizeof(float), 4096, pipe)) > 0) samples.insert(samples.end(), block, block + got);
        pclose(pipe);
    }
    return samples;
}

/// Every baked clip, decoded once for all the tests below.
const std::vector<Clip>& Baked() {
    // The lambda runs on the first call only. The vector is never changed afterwards, so the
    // pointers that Find hands out stay good for the whole run.
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> read;
        std::ifstream manifest(RESOURCES / "sounds.manifest");
        std::string line;
        while (std::getline(manifest, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            Clip clip;
            std::string hash;
            // Fields are split at spaces and the flags are read as 0 or 1: "sound_x abc 1 0" is a
            // looping effect. A flag that is absent stays false. The hash is read only to get past
            // it.
            fields >> clip.name >> hash >> clip.loop >> clip.music;
            clip.samples = Decode(RESOURCES / "Audio" / (clip.name + ".ogg"));
            double sum = 0;
            float peak = 0;
            for (float v : clip.samples) {
                sum += static_cast<double>(v) * v;
                peak = std::max(peak, std::abs(v));
            }
            // RMS is the root of the mean square. The max with 1 avoids dividing zero by zero for
            // a clip without samples, which then comes out at -180 dB and fails the silence check.
            clip.rmsDb = Db(std::sqrt(sum / std::max<size_t>(1, clip.samples.size())));
            clip.peakDb = Db(peak);
            read.push_back(std::move(clip));
        }
        return read;
    }();
    return clips;
}

const Clip* Find(const std::string& name) {
    for (const auto& c : Baked())
        if (c.name == name) return &c;
    return nullptr;
}

TEST(SoundClips, EveryNamedClipIsBakedAndTheLoopedOnesLoop) {
    ASSERT_FALSE(Baked().empty()) << "no clips in " << RESOURCES;
    for (const auto& name : NAMED_BY_CODE) {
        const Clip* clip = Find(name);
        // An assertion and not an expectation, as the clip is dereferenced next; the first name
        // not found ends the test.
        ASSERT_NE(clip, nullptr) << name << " is not baked";
        EXPECT_FALSE(clip->samples.empty()) << name << " does not decode";
        // Checked both ways: a clip marked as looping that the code plays once fails as well.
        EXPECT_EQ(clip->loop, LOOPED_BY_CODE.count(name) == 1) << name;
    }
}

TEST(SoundClips, NoneClipsNoneIsSilentAndNoTwoAreTheSame) {
    std::map<std::vector<float>, std::string> seen;
    for (const auto& clip : Baked()) {
        EXPECT_LT(clip.peakDb, PEAK_LIMIT_DB) << clip.name;
        EXPECT_GT(clip.rmsDb, SILENT_BELOW_DB) << clip.name;
        // The samples themselves are the key, so only clips equal sample for sample collide.
        // emplace then inserts nothing and returns the earlier clip's entry, whose name goes into
        // the message. Two clips that both failed to decode are equal too, being empty.
        auto [it, fresh] = seen.emplace(clip.samples, clip.name);
        EXPECT_TRUE(fresh) << clip.name << " sounds exactly like " << it->second;
    }
}

TEST(SoundClips, EffectsSitLevelAndMusicWellUnderThem) {
    std::vector<double> effects;
    for (const auto& clip : Baked())
        if (!clip.music) effects.push_back(clip.rmsDb);
    // Without effects minmax_element would return the end, which must not be dereferenced.
    ASSERT_FALSE(effects.empty());
    auto [quietest, loudest] = std::minmax_element(effects.begin(), effects.end());
    EXPECT_LE(*loudest - *quietest, EFFECT_SPREAD_DB);
    for (const auto& clip : Baked()) {
        if (!clip.music) continue;
        // Measured from the quietest effect, not the average: with that at -24 dB, music must lie
        // below -30 dB.
        EXPECT_LT(clip.rmsDb, *quietest - MUSIC_UNDER_EFFECTS_DB) << clip.name;
        // 60 seconds at 44100 samples each is 2646000 samples.
        EXPECT_GE(clip.samples.size(), MUSIC_LEAST_SECONDS * RATE) << clip.name;
    }
}

/// A clip that loops must not jump at the seam more than it moves anywhere near it; one that plays once must start
/// and end near silence, so that neither clicks.
TEST(SoundClips, LoopsJoinWithoutAClickAndOneShotsFadeAtTheirEnds) {
    constexpr size_t NEAR = 64;       // samples on either side of the seam
    constexpr float AT_REST = 0.02f;  // full scale is 1
    for (const auto& clip : Baked()) {
        const auto& s = clip.samples;
        // Shorter clips are passed over, since the two stretches of 64 samples would overlap.
        if (s.size() < 2 * NEAR) continue;
        // The jump heard when playback goes from the last sample straight back to the first.
        float seam = std::abs(s.back() - s.front());
        if (!clip.loop) {
            EXPECT_LT(std::abs(s.front()), AT_REST) << clip.name << " starts with a click";
            EXPECT_LT(std::abs(s.back()), AT_REST) << clip.name << " ends with a click";
            continue;
        }
        // The largest move between neighbouring samples among the first 64 and the last 64, 63
        // steps at either end.
        float step = 0;
        for (size_t i = 0; i + 1 < NEAR; ++i) {
            step = std::max({step, std::abs(s[i + 1] - s[i]), std::abs(s[s.size() - 1 - i] - s[s.size() - 2 - i])});
        }
        // Scaled to the clip's own movement, as a loud or bright sound hides a bigger jump: a step
        // of 0.01 allows a seam of 0.022. The constant leaves some room where the ends are almost
        // still.
        EXPECT_LE(seam, 2 * step + 0.002f) << clip.name << " clicks where it starts over";
    }
}

TEST(SoundClips, TheEngineLoadsEveryClipAtItsLength) {
    engine::Log::SetQuiet(true);
    engine::AudioDevice::Start(engine::AudioOutput::Silent);
    for (const auto& clip : Baked()) {
        // The engine is given the path without .ogg, unlike Decode.
        auto loaded = engine::AudioClip::Load(RESOURCES / "Audio" / clip.name);
        ASSERT_NE(loaded, nullptr) << clip.name;
        EXPECT_EQ(loaded->Name(), clip.name);
        // Lengths are in seconds, so the tolerance of 0.01 is 441 samples at RATE.
        EXPECT_NEAR(loaded->Length(), static_cast<double>(clip.samples.size()) / RATE, 0.01) << clip.name;
    }
}

}  // namespace
