#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bake_context.h"

namespace bake {

/// Which soundfont renders a layer's notes: the instruments, or the one of door, bubble, siren and heart sounds.
enum class SoundFont { Instruments, Effects };

/// One part of a clip: notes played on an instrument, or a sound made by sox effects alone, or notes then effects.
struct SoundLayer {
    std::string abc;  // ABC notes; a whole tune with its own header for music
    bool wholeTune = false;
    int program = 0;  // General MIDI program, 0-127
    int bank = 0;
    bool drums = false;  // played on the percussion channel, where each note is a different drum
    SoundFont font = SoundFont::Instruments;
    int tempo = 120;               // quarter notes a minute
    std::string unit = "1/16";     // ABC note length
    std::vector<std::string> sox;  // effect words, e.g. {"synth", "0.3", "pinknoise", "band", "900", "300"}
    double at = 0;                 // seconds from the clip's start
    double gain = 0;               // dB
};

struct SoundRecipe {
    std::string name;  // what the game asks for; also the file name under Audio/
    std::filesystem::path file;
    bool music = false;
    bool loop = false;
    double loopSeconds = 0;  // length of one cycle; 0 takes it from the notes, or from the whole generated sound
    double level = 0;        // dB from the common loudness of its group
    double length = 0;       // seconds at most, the ring cut short with a fade; 0 keeps it all
    std::vector<SoundLayer> layers;
    std::string fingerprint;  // changes whenever the baked clip would
};

/// Reads content/sounds/*.toml and content/music/*.abc. A recipe that is refused is left out; the rest are returned.
std::vector<SoundRecipe> ReadSoundRecipes(BakeContext& context);

}  // namespace bake
