/*
 * Turns a recipe's layers into one Ogg Vorbis clip by running abc2midi, fluidsynth and sox, which
 * hand sound to each other and to this code as headerless float files in a work folder. RenderClip
 * leads: RenderLayer makes the samples of one layer at a time, MixInto sums them, and the sum is
 * then looped or trimmed, brought to its loudness and passed to Encode. Failures travel as text,
 * where an empty string means success, and the first one ends the clip. Scratch names depend only
 * on the layer's index, so two clips must not use the same work folder at once. FindSoundTools has
 * to fill SoundTools beforehand, because layers with notes need its font paths.
 */
#include "sounds/sound_render.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "sounds/midi_length.h"
#include "sounds/run_tool.h"
#include "sounds/sound_shape.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr double EFFECT_RMS_DB = -20;  // every effect sits at this loudness, give or take its level
constexpr double EFFECT_CEILING_DB = -4.5;
constexpr double MUSIC_RMS_DB = -29;  // well under the effects, so that they always carry over it
constexpr double MUSIC_CEILING_DB = -8;
constexpr double ENCODED_PEAK_LIMIT_DB = -3.4;  // the encoder's ripple may lift peaks a little
constexpr double LEVEL_TOLERANCE_DB = 2.5;      // a clip that cannot come nearer than this is refused
constexpr int ENCODE_TRIES = 4;
constexpr double SHORTEN_FADE_SECONDS = 0.25;
constexpr double SYNTH_GAIN = 0.4;  // fluidsynth's own gain; 0.8 and more clips on chords
constexpr const char* OGG_QUALITY = "5";
constexpr const char* PERCUSSION_CHANNEL = "10";

// A whole tune brings its own header, so the layer's unit, tempo, program, bank and drums have no
// effect on it.
std::string AbcFor(const SoundRecipe& recipe, const SoundLayer& layer) {
    if (layer.wholeTune) return layer.abc;
    std::string abc = fmt::format("X:1\nT:{}\nM:4/4\nL:{}\nQ:1/4={}\nK:C\n", recipe.name, layer.unit, layer.tempo);
    // fmt leaves percent signs alone, so both reach the file, where a doubled one marks a
    // directive.
    if (layer.drums) abc += fmt::format("%%MIDI channel {}\n", PERCUSSION_CHANNEL);
    // Controller 0 selects the bank, which a synthesizer applies at the next program change, so
    // this line must stay above the program line.
    if (layer.bank) abc += fmt::format("%%MIDI control 0 {}\n", layer.bank);
    abc += fmt::format("%%MIDI program {}\n", layer.program);
    return abc + layer.abc + "\n";
}

// Opening at the end makes tellg give the file's size. An empty file reads as no samples and still
// returns true.
bool ReadRaw(const fs::path& file, int channels, Samples& samples) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    auto bytes = static_cast<size_t>(in.tellg());
    samples.channels = channels;
    samples.data.resize(bytes / sizeof(float));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(samples.data.data()),
            static_cast<std::streamsize>(samples.data.size() * sizeof(float)));
    // Drops an incomplete last frame, which would put the channels out of step: 7 floats in stereo
    // become 6.
    samples.data.resize(samples.data.size() - samples.data.size() % static_cast<size_t>(channels));
    return static_cast<bool>(in);
}

bool WriteRaw(const fs::path& file, const Samples& samples) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data.data()),
              static_cast<std::streamsize>(samples.data.size() * sizeof(float)));
    return static_cast<bool>(out);
}

// Raw files have no header, so sox must be told the format in front of the name of each raw file
// it reads or writes.
std::vector<std::string> RawFormat(int channels) {
    return {"-t", "f32", "-r", std::to_string(SAMPLE_RATE), "-c", std::to_string(channels)};
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string Failed(const std::string& tool, const ToolRun& run) {
    return run.output.empty() ? tool + " failed" : tool + " failed: " + run.output;
}

// Samples are in the channel count the caller asked for, and count only while problem is empty.
struct LayerRender {
    Samples samples;
    double notesSeconds = 0;  // how long the notes last, without the ring after them
    std::string problem;
};

// Without notes sox alone makes the sound. With notes the path is ABC text, MIDI file, fluidsynth,
// and then sox if the layer has effects.
LayerRender RenderLayer(const SoundRecipe& recipe, const SoundLayer& layer, const SoundTools& tools,
                        const fs::path& work, const std::string& stem, int channels) {
    LayerRender render;
    fs::path log = work / (stem + ".log");
    fs::path raw = work / (stem + ".raw");
    if (layer.abc.empty()) {
        // -n stands for no input file, so the first effect has to generate the sound. Effects go
        // after the output's name. -R seeds sox's random numbers the same way in each run, so that
        // noise bakes to the same samples again.
        auto run = RunTool(Join(Join({"sox", "-R", "-n"}, RawFormat(channels)), Join({raw.string()}, layer.sox)), log);
        if (!run.ok) render.problem = Failed("sox", run);
        if (render.problem.empty() && !ReadRaw(raw, channels, render.samples)) render.problem = "sox wrote nothing";
        return render;
    }

    fs::path abc = work / (stem + ".abc");
    fs::path midi = work / (stem + ".mid");
    // The unnamed stream closes at the end of this statement, so the notes are on disk before
    // abc2midi opens them.
    std::ofstream(abc) << AbcFor(recipe, layer);
    auto notes = RunTool({"abc2midi", abc.string(), "-o", midi.string()}, log);
    // The output is searched before the exit state is looked at, so a complaint about the notes is
    // reported even when the tool calls its run a success. Only the complaint's own line is kept;
    // if no newline follows, substr stops at the end of the text.
    if (auto at = notes.output.find("Error"); at != std::string::npos) {
        std::string complaint = notes.output.substr(at, notes.output.find('\n', at) - at);
        return {{}, 0, "abc2midi does not take the notes: " + complaint};
    }
    if (!notes.ok || !fs::exists(midi)) return {{}, 0, Failed("abc2midi", notes)};
    auto length = MidiLength(midi);
    if (!length || *length <= 0) return {{}, 0, "the notes make no sound"};
    render.notesSeconds = *length;

    const fs::path& font = layer.font == SoundFont::Effects ? tools.effectFont : tools.instrumentFont;
    fs::path synth = work / (stem + ".synth.raw");
    // -n and -i keep fluidsynth from waiting for a MIDI device or for typed commands; -F makes it
    // render to a file instead of playing aloud.
    auto play = RunTool({"fluidsynth", "-n", "-i", "-q", "-g", fmt::format("{}", SYNTH_GAIN), "-r",
                         std::to_string(SAMPLE_RATE), "-o", "synth.dynamic-sample-loading=1", "-F", synth.string(),
                         "-O", "float", "-T", "raw", font.string(), midi.string()},
                        log);
    if (!play.ok) return {{}, 0, Failed("fluidsynth", play)};
    const int synthChannels = 2;
    if (layer.sox.empty()) {
        Samples stereo;
        if (!ReadRaw(synth, synthChannels, stereo)) return {{}, 0, "fluidsynth wrote nothing"};
        if (channels == synthChannels) {
            render.samples = std::move(stereo);
        } else {
            render.samples.channels = 1;
            // The mean of left and right cannot exceed the louder of the two: 0.8 and 0.4 give
            // 0.6.
            for (size_t f = 0; f < stereo.Frames(); ++f)
                render.samples.data.push_back(0.5f * (stereo.data[2 * f] + stereo.data[2 * f + 1]));
        }
        return render;
    }
    // sox reads the stereo render and writes the wanted channel count, so mono needs no averaging
    // here.
    auto shaped = RunTool(Join(Join(Join({"sox", "-R"}, RawFormat(synthChannels)), {synth.string()}),
                               Join(Join(RawFormat(channels), {raw.string()}), layer.sox)),
                          log);
    if (!shaped.ok) return {{}, 0, Failed("sox", shaped)};
    if (!ReadRaw(raw, channels, render.samples)) render.problem = "sox wrote nothing";
    return render;
}

// Adds a layer at its start time, lengthening the mix with silence where needed: at 0.5 s the
// offset is 22050 frames, and -6 dB scales by about 0.5. Both buffers must have the same channel
// count and at must not be negative. Sums may pass full scale here, as the floats are not clamped
// and Normalise brings them down later.
void MixInto(Samples& mix, const Samples& layer, double at, double gainDb) {
    auto offset = static_cast<size_t>(std::lround(at * SAMPLE_RATE));
    size_t frames = offset + layer.Frames();
    if (mix.Frames() < frames) mix.data.resize(frames * mix.channels, 0.0f);
    float gain = static_cast<float>(std::pow(10.0, gainDb / 20));
    for (size_t i = 0; i < layer.data.size(); ++i) mix.data[offset * mix.channels + i] += layer.data[i] * gain;
}

// Encodes, decodes again and measures, because lossy coding shifts peaks. While the decoded peak
// is too high, samples itself is turned down and the next try starts from the quieter version.
std::string Encode(Samples& samples, const fs::path& work, const fs::path& clip) {
    fs::path raw = work / "clip.raw";
    fs::path check = work / "check.raw";
    fs::path encoded = work / "clip.ogg";
    fs::path log = work / "encode.log";
    for (int attempt = 0; attempt < ENCODE_TRIES; ++attempt) {
        if (!WriteRaw(raw, samples)) return "could not write " + raw.string();
        auto run = RunTool(
            Join(Join({"sox", "-R"}, RawFormat(samples.channels)), {raw.string(), "-C", OGG_QUALITY, encoded.string()}),
            log);
        if (!run.ok) return Failed("sox (Ogg Vorbis needs libsox-fmt-all)", run);
        auto back =
            RunTool(Join({"sox", "-R", encoded.string()}, Join(RawFormat(samples.channels), {check.string()})), log);
        Samples decoded;
        if (!back.ok || !ReadRaw(check, samples.channels, decoded)) return Failed("sox decoding the clip", back);
        double peak = Measure(decoded).peakDb;
        if (peak <= ENCODED_PEAK_LIMIT_DB) {
            std::error_code error;
            // The clip gets its final name only after passing the peak check. A rename cannot
            // cross filesystems, so work and clip must be on the same one.
            fs::rename(encoded, clip, error);
            return error ? "could not write " + clip.string() + ": " + error.message() : "";
        }
        // Aims 0.2 dB below the limit, so that the next try need not land exactly on it: a peak of
        // -2.0 is turned down by 1.6 dB.
        Amplify(samples, ENCODED_PEAK_LIMIT_DB - peak - 0.2);
    }
    return "peaks stay over -3 dBFS after encoding";
}

}  // namespace

// Goes on after a missing tool or font, so that one run names them all. The paths in tools are set
// either way and may be used only when this returns true.
bool FindSoundTools(BakeContext& context, SoundTools& tools) {
    bool ok = true;
    for (const char* tool : {"abc2midi", "fluidsynth", "sox"}) {
        if (!ToolExists(tool)) {
            context.Refuse(tool, "sound bake",
                           fmt::format("{} is missing: install the Debian package {}", tool,
                                       std::string(tool) == "abc2midi" ? "abcmidi" : tool));
            ok = false;
        }
    }
    const fs::path fonts = "/usr/share/sounds/sf2";
    tools.instrumentFont = fonts / "FluidR3_GM.sf2";
    tools.effectFont = fonts / "FluidR3_GS.sf2";
    for (const auto& [font, package] :
         {std::pair{tools.instrumentFont, "fluid-soundfont-gm"}, std::pair{tools.effectFont, "fluid-soundfont-gs"}}) {
        if (!fs::exists(font)) {
            context.Refuse(font, "sound bake",
                           fmt::format("soundfont is missing: install the Debian package {}", package));
            ok = false;
        }
    }
    return ok;
}

std::string RenderClip(const SoundRecipe& recipe, const SoundTools& tools, const fs::path& work, const fs::path& clip) {
    int channels = recipe.music ? 2 : 1;
    Samples mix{channels, {}};
    double notesEnd = 0;
    bool anyNotes = false;
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        const SoundLayer& layer = recipe.layers[i];
        LayerRender render = RenderLayer(recipe, layer, tools, work, fmt::format("layer{}", i), channels);
        if (!render.problem.empty())
            return recipe.layers.size() > 1 ? fmt::format("layer {}: {}", i + 1, render.problem) : render.problem;
        MixInto(mix, render.samples, layer.at, layer.gain);
        if (!layer.abc.empty()) {
            anyNotes = true;
            // Taken from the MIDI length, not the samples, which include the ring: notes of 2 s
            // starting at 1 s end at 3 s.
            notesEnd = std::max(notesEnd, layer.at + render.notesSeconds);
        }
    }
    if (recipe.loop) {
        // A length given in the recipe wins, then the end of the last notes. A purely generated
        // sound gives up its last 0.1 s for the crossfade, so 2.1 s makes a cycle of 2.0 s.
        double cycle = recipe.loopSeconds > 0 ? recipe.loopSeconds
                       : anyNotes             ? notesEnd
                                  : static_cast<double>(mix.Frames()) / SAMPLE_RATE - LOOP_CROSSFADE_SECONDS;
        auto cycleFrames = static_cast<size_t>(std::lround(cycle * SAMPLE_RATE));
        // Notes ring on past the cycle, and a short sound fits in it: both are wrapped. Only a longer generated sound,
        // a stretch of noise, is crossfaded.
        bool wrap = anyNotes || mix.Frames() <= cycleFrames;
        if (!MakeLoop(mix, cycleFrames, wrap)) return fmt::format("too short for a loop of {:.2f} s", cycle);
    } else {
        TrimSilence(mix);
        // Runs after the trim, so that silence at the start does not use up the length. The fade
        // takes at most half of it: 0.3 s gets a fade of 0.15 s.
        if (recipe.length > 0)
            Shorten(mix, static_cast<size_t>(recipe.length * SAMPLE_RATE),
                    static_cast<size_t>(std::min(SHORTEN_FADE_SECONDS, recipe.length / 2) * SAMPLE_RATE));
    }
    // Has to come before Normalise, which would otherwise raise near silence to full loudness.
    if (mix.data.empty() || Measure(mix).rmsDb < -90) return "is silent";

    double target = (recipe.music ? MUSIC_RMS_DB : EFFECT_RMS_DB) + recipe.level;
    Loudness reached = Normalise(mix, target, recipe.music ? MUSIC_CEILING_DB : EFFECT_CEILING_DB);
    if (std::abs(reached.rmsDb - target) > LEVEL_TOLERANCE_DB)
        return fmt::format("too spiky to sit level with the others: {:.1f} dB RMS where {:.1f} is wanted",
                           reached.rmsDb, target);
    // Checked after Normalise, because its limiter can scale the clip's two ends differently.
    if (recipe.loop && !JoinsSmoothly(mix))
        return "clicks where it starts over: give its generated layers whole cycles, or make it of notes";
    return Encode(mix, work, clip);
}

}  // namespace bake
