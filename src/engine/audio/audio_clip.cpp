#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "engine/audio/audio_device.h"
#include "engine/log.h"

namespace engine {

namespace {

constexpr const char* BAKED_EXTENSION = ".ogg";

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    if (!file.has_extension()) file += BAKED_EXTENSION;
    std::string name = file.stem().string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Warning("Sound {} is missing: no file {}", name, file.string());
        return nullptr;
    }
    if (!AudioDevice::EnsureStarted()) {
        Log::Warning("Sound {} cannot be read: the sound system did not start", name);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Warning("Sound {} cannot be read from {}: {}", name, file.string(), Mix_GetError());
        return nullptr;
    }
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    double bytesPerSecond = static_cast<double>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    double seconds = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
    if (seconds <= 0) {
        Mix_FreeChunk(chunk);
        Log::Warning("Sound {} in {} holds no sound", name, file.string());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(name, chunk, seconds));
}

AudioClip::AudioClip(std::string clipName, Mix_Chunk* samples, double seconds)
    : name(std::move(clipName)), chunk(samples), length(seconds) {}

AudioClip::~AudioClip() {
    Mix_FreeChunk(chunk);
}

}  // namespace engine
