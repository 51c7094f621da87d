/*
 * Measures and reshapes float samples in memory: trimming, shortening, looping and levelling a
 * clip between its rendering and its encoding. The editing functions change the buffer in place
 * and work in whole frames, so the channels of a frame stay together and share one gain. Levels
 * are in dB relative to an amplitude of 1, and ToDb and FromDb convert between the two. Normalise
 * is built from the others, alternating Amplify, Limit and Measure until the loudness settles.
 */
#include "sounds/sound_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double SILENCE_BELOW_PEAK_DB = 42;  // quieter than this under the clip's peak counts as silence
constexpr double LEAD_KEPT_SECONDS = 0.002;   // kept before the first sound, so that its attack is whole
constexpr double TAIL_KEPT_SECONDS = 0.015;
constexpr double FADE_IN_SECONDS = 0.001;
constexpr double FADE_OUT_SECONDS = 0.03;
constexpr double LIMITER_ATTACK_SECONDS = 0.002;
constexpr double LIMITER_RELEASE_SECONDS = 0.06;
constexpr int NORMALISE_ROUNDS = 6;
constexpr double CLOSE_ENOUGH_DB = 0.25;
constexpr size_t SEAM_NEIGHBOURHOOD = 64;  // frames on either side of a loop's seam that set how far it may jump
constexpr float SEAM_STEP_FACTOR = 1.5f;
constexpr float SEAM_ALLOWANCE = 0.001f;

// The floor of 1e-9 makes silence -180 dB instead of minus infinity, so later arithmetic stays
// finite.
double ToDb(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}
double FromDb(double db) {
    return std::pow(10.0, db / 20);
}

float FramePeak(const Samples& s, size_t frame) {
    float peak = 0;
    for (int c = 0; c < s.channels; ++c) peak = std::max(peak, std::abs(s.data[frame * s.channels + c]));
    return peak;
}

// Fades along a quarter sine from frame first on. A fade-in starts at exactly zero, while a
// fade-out ends one step short of it. With count 0 nothing happens, and frames past the end are
// skipped.
void Fade(Samples& s, size_t first, size_t count, bool in) {
    for (size_t i = 0; i < count && first + i < s.Frames(); ++i) {
        double t = static_cast<double>(i) / static_cast<double>(count);
        float g = static_cast<float>(in ? std::sin(t * std::numbers::pi / 2) : std::cos(t * std::numbers::pi / 2));
        for (int c = 0; c < s.channels; ++c) s.data[(first + i) * s.channels + c] *= g;
    }
}

/// Gain that keeps every frame under ceiling: falls ahead of a peak over the attack and recovers over the release.
void Limit(Samples& s, float ceiling) {
    size_t frames = s.Frames();
    std::vector<float> gain(frames, 1.0f);
    for (size_t f = 0; f < frames; ++f) {
        float peak = FramePeak(s, f);
        if (peak > ceiling) gain[f] = ceiling / peak;
    }
    // The share of the gap to full gain that is regained per frame: about 1/88 for the attack and
    // 1/2646 for the release.
    float attack = static_cast<float>(1.0 / (LIMITER_ATTACK_SECONDS * SAMPLE_RATE));
    float release = static_cast<float>(1.0 / (LIMITER_RELEASE_SECONDS * SAMPLE_RATE));
    // Runs backwards to lower the gain ahead of a peak. Before a frame at 0.5 the gain may be at
    // most about 0.506. Both passes use min, so no frame rises above the gain its own peak
    // requires.
    for (size_t f = frames; f-- > 1;) gain[f - 1] = std::min(gain[f - 1], gain[f] + (1 - gain[f]) * attack);
    // Runs forwards for the slower recovery: after a frame at 0.5 the gain may be at most about
    // 0.5002.
    for (size_t f = 1; f < frames; ++f) gain[f] = std::min(gain[f], gain[f - 1] + (1 - gain[f - 1]) * release);
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < s.channels; ++c) s.data[f * s.channels + c] *= gain[f];
    }
}

}  // namespace

// The RMS covers the samples of all channels together. An empty clip measures -180 dB for both
// values.
Loudness Measure(const Samples& s) {
    double sum = 0;
    float peak = 0;
    for (float v : s.data) {
        sum += static_cast<double>(v) * v;
        peak = std::max(peak, std::abs(v));
    }
    double rms = s.data.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.data.size()));
    return {ToDb(rms), ToDb(peak)};
}

void Amplify(Samples& s, double db) {
    float g = static_cast<float>(FromDb(db));
    for (float& v : s.data) v *= g;
}

void TrimSilence(Samples& s) {
    size_t frames = s.Frames();
    // Relative to the clip's own peak, so a quiet clip is not taken for silence: a peak of -10 dB
    // puts the threshold at -52 dB.
    float threshold = static_cast<float>(FromDb(Measure(s).peakDb - SILENCE_BELOW_PEAK_DB));
    size_t first = 0;
    while (first < frames && FramePeak(s, first) <= threshold) ++first;
    // Also true for an empty clip, which keeps frames - 1 below from wrapping around.
    if (first == frames) {
        s.data.clear();
        return;
    }
    size_t last = frames - 1;
    while (last > first && FramePeak(s, last) <= threshold) --last;
    size_t lead = static_cast<size_t>(LEAD_KEPT_SECONDS * SAMPLE_RATE);
    size_t tail = static_cast<size_t>(TAIL_KEPT_SECONDS * SAMPLE_RATE);
    size_t begin = first > lead ? first - lead : 0;
    size_t end = std::min(frames, last + 1 + tail);
    // With a lead of 88 frames, a sound starting at frame 30 keeps those 30 and gets 58 of zeros;
    // one starting at frame 200 needs none.
    size_t padding = lead - (first - begin);  // a sound that starts at once gets its quiet lead all the same
    std::vector<float> kept(padding * s.channels, 0.0f);
    kept.insert(kept.end(), s.data.begin() + static_cast<std::ptrdiff_t>(begin * s.channels),
                s.data.begin() + static_cast<std::ptrdiff_t>(end * s.channels));
    s.data = std::move(kept);
    size_t length = s.Frames();
    // Starts after the padding, which is zero already. The caps of an eighth here and a quarter
    // below keep the fades from swallowing a very short clip.
    Fade(s, padding, std::min(length / 8, static_cast<size_t>(FADE_IN_SECONDS * SAMPLE_RATE)), true);
    size_t fadeOut = std::min(length / 4, static_cast<size_t>(FADE_OUT_SECONDS * SAMPLE_RATE));
    Fade(s, length - fadeOut, fadeOut, false);
}

void Shorten(Samples& s, size_t frames, size_t fadeFrames) {
    if (s.Frames() <= frames) return;
    s.data.resize(frames * s.channels);
    // Keeps the unsigned subtraction below from wrapping when the fade is longer than the clip.
    fadeFrames = std::min(fadeFrames, frames);
    Fade(s, frames - fadeFrames, fadeFrames, false);
}

// On success the clip is exactly cycleFrames long; on false it is left as it was.
bool MakeLoop(Samples& s, size_t cycleFrames, bool wrap) {
    size_t frames = s.Frames();
    int ch = s.channels;
    if (cycleFrames == 0) return false;
    std::vector<float> cycle(cycleFrames * ch, 0.0f);
    if (wrap) {
        for (size_t f = 0; f < frames; ++f) {
            // Adds instead of overwriting, so a ring can span several cycles: with a cycle of 100,
            // frames 50, 150 and 250 all land on 50. A shorter render leaves silence at the end.
            for (int c = 0; c < ch; ++c) cycle[(f % cycleFrames) * ch + c] += s.data[f * ch + c];
        }
    } else {
        if (frames <= cycleFrames) return false;
        // The first bound keeps the reads past the cycle inside the render; the second limits the
        // blend to half the cycle.
        size_t overlap = std::min(
            {frames - cycleFrames, cycleFrames / 2, static_cast<size_t>(LOOP_CROSSFADE_SECONDS * SAMPLE_RATE)});
        for (size_t f = 0; f < cycleFrames; ++f) {
            double in = 1, out = 0;
            if (f < overlap) {
                // At f = 0 the output is purely the frame that followed the cycle's last one in
                // the render, so the jump back to the start continues the sound. Sine and cosine
                // keep the power even where two stretches of noise overlap.
                double t = static_cast<double>(f) / static_cast<double>(overlap);
                in = std::sin(t * std::numbers::pi / 2);
                out = std::cos(t * std::numbers::pi / 2);
            }
            for (int c = 0; c < ch; ++c) {
                double later = f < overlap ? s.data[(cycleFrames + f) * ch + c] : 0.0;
                cycle[f * ch + c] = static_cast<float>(s.data[f * ch + c] * in + later * out);
            }
        }
    }
    s.data = std::move(cycle);
    return true;
}

bool JoinsSmoothly(const Samples& s) {
    size_t frames = s.Frames();
    // The two neighbourhoods would overlap in a clip under 128 frames, which therefore passes
    // untested.
    if (frames < 2 * SEAM_NEIGHBOURHOOD) return true;
    for (int c = 0; c < s.channels; ++c) {
        auto at = [&](size_t f) { return s.data[f * s.channels + c]; };
        float step = 0;
        for (size_t i = 0; i + 1 < SEAM_NEIGHBOURHOOD; ++i)
            step = std::max({step, std::abs(at(i + 1) - at(i)), std::abs(at(frames - 1 - i) - at(frames - 2 - i))});
        // If the steepest step nearby is 0.02, the seam may jump by up to 0.031. The fixed
        // allowance lets nearly silent ends pass, where that step is close to zero.
        if (std::abs(at(0) - at(frames - 1)) > SEAM_STEP_FACTOR * step + SEAM_ALLOWANCE) return false;
    }
    return true;
}

// Limiting takes loudness away, so the gain is applied again, for up to six rounds. Limit comes
// after Amplify so that the ceiling holds on return, even if the target was missed; the caller
// compares the returned loudness.
Loudness Normalise(Samples& s, double targetRmsDb, double ceilingDb) {
    float ceiling = static_cast<float>(FromDb(ceilingDb));
    Loudness now = Measure(s);
    for (int round = 0; round < NORMALISE_ROUNDS && !s.data.empty(); ++round) {
        Amplify(s, targetRmsDb - now.rmsDb);
        if (Measure(s).peakDb > ceilingDb) Limit(s, ceiling);
        now = Measure(s);
        if (std::abs(now.rmsDb - targetRmsDb) < CLOSE_ENOUGH_DB) break;
    }
    return now;
}

}  // namespace bake
