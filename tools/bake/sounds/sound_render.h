#pragma once
#include <filesystem>
#include <string>

#include "sounds/sound_recipe.h"

namespace bake {

/// Where the tools and soundfonts of the sound bake are; found once before any clip is made.
struct SoundTools {
    std::filesystem::path instrumentFont;
    std::filesystem::path effectFont;
};

/// Finds abc2midi, fluidsynth, sox and both soundfonts, refusing with the name of whatever is missing.
bool FindSoundTools(BakeContext& context, SoundTools& tools);

/// Renders one recipe into the Ogg Vorbis file clip, using work as its scratch folder. Returns the reason it could not,
/// or nothing.
std::string RenderClip(const SoundRecipe& recipe, const SoundTools& tools, const std::filesystem::path& work,
                       const std::filesystem::path& clip);

}  // namespace bake
