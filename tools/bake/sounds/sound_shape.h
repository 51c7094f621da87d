#pragma once
#include <cstddef>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 44100;              // frames a second, of every clip
constexpr double LOOP_CROSSFADE_SECONDS = 0.1;  // overlap of a generated loop's end with its start

/// Interleaved float samples, full scale at 1.
struct Samples {
    int channels = 1;
    std::vector<float> data;

    size_t Frames() const { return data.size() / static_cast<size_t>(channels); }
};

struct Loudness {
    double rmsDb;   // dB from full scale over the whole clip
    double peakDb;  // loudest sample, dB from full scale
};

Loudness Measure(const Samples& samples);

/// Cuts the quiet before the first and after the last sound, and fades the cut end to nothing.
void TrimSilence(Samples& samples);

/// Cuts the clip to at most frames, fading out over its last fadeFrames.
void Shorten(Samples& samples, size_t frames, size_t fadeFrames);

/// Folds a render into one cycle of cycleFrames that repeats without a seam. With wrap, whatever sounds past the cycle
/// (the ring of the last notes) is laid over its start, as it would sound when played again; otherwise the part past
/// the cycle is crossfaded into its start. Returns false when the render is too short for the cycle.
bool MakeLoop(Samples& samples, size_t cycleFrames, bool wrap);

/// Whether a loop's last frame leads into its first no more sharply than its neighbouring frames move: else it clicks.
bool JoinsSmoothly(const Samples& samples);

/// Brings the clip to targetRmsDb with no sample above ceilingDb, holding down the few loud peaks smoothly where gain
/// alone would put them over. Returns the loudness reached.
Loudness Normalise(Samples& samples, double targetRmsDb, double ceilingDb);

/// Scales every sample by dB.
void Amplify(Samples& samples, double db);

}  // namespace bake
