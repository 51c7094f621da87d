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
    return Decode(name, SDL_RWFromFile(file.string().c_str(), "rb"), file.string());
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const std::byte> bytes, const std::string& name) {
    return Decode(name, SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "memory");
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, SDL_RWops* source, const std::string& origin) {
    if (!AudioDevice::EnsureStarted()) {
        if (source) SDL_RWclose(source);
        Log::Warning("Sound {} cannot be read: the sound system did not start", name);
        return nullptr;
    }
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        Log::Warning("Sound {} cannot be read from {}: {}", name, origin, Mix_GetError());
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
        Log::Warning("Sound {} in {} holds no sound", name, origin);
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
