/*
 * Loads a sound in one of two forms: decoded whole, or kept compressed and streamed. Load and
 * FromBytes choose by size and hand over to Stream or Decode, which start the sound device if
 * needed, let the mixer read the data and measure its length. A failure logs a warning and gives
 * null, so a clip that exists has a length above zero and holds either a chunk or a stream.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/log.h"

namespace engine {

namespace {

constexpr const char* BAKED_EXTENSION = ".ogg";
// Files bigger than this are tunes: decoded whole, a minute of one takes ten megabytes, so they are streamed instead.
constexpr std::uintmax_t STREAM_FROM_BYTES = std::uintmax_t{256} * 1024;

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
    // On failure file_size returns the largest possible number, which would pass the size test,
    // hence the check of `error` after it.
    if (std::filesystem::file_size(file, error) >= STREAM_FROM_BYTES && !error) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::byte> bytes(std::filesystem::file_size(file, error));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // After a short read the file is opened again below and decoded whole instead.
        if (in) return Stream(name, std::move(bytes), file.string());
    }
    return Decode(name, SDL_RWFromFile(file.string().c_str(), "rb"), file.string());
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const std::byte> bytes, const std::string& name) {
    // Stream needs a copy of its own, as it reads for as long as the clip lives. Decode is done
    // with the caller's bytes when it returns.
    if (bytes.size() >= STREAM_FROM_BYTES) return Stream(name, {bytes.begin(), bytes.end()}, "memory");
    return Decode(name, SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "memory");
}

std::shared_ptr<AudioClip> AudioClip::Stream(const std::string& name, std::vector<std::byte> bytes,
                                             const std::string& origin) {
    if (!AudioDevice::EnsureStarted()) {
        Log::Warning("Sound {} cannot be read: the sound system did not start", name);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands `source` to the mixer, which closes it even when loading fails.
    Mix_Music* music = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (!music) {
        Log::Warning("Sound {} cannot be read from {}: {}", name, origin, Mix_GetError());
        return nullptr;
    }
    double seconds = Mix_MusicDuration(music);
    if (seconds <= 0) {
        // No clip owns the music yet, so it must be freed here.
        Mix_FreeMusic(music);
        Log::Warning("Sound {} in {} holds no sound", name, origin);
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(name, seconds));
    clip->encoded = std::move(bytes);  // the stream reads these bytes where they are; moving keeps them in place
    clip->stream = music;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, SDL_RWops* source, const std::string& origin) {
    if (!AudioDevice::EnsureStarted()) {
        // The mixer, which otherwise closes the source, is never reached on this path.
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
    // Loading has already converted the samples to the device's format, so the length follows from
    // the device's rate, not the file's. At 44100 Hz, 2 channels and 16 bits a second takes 176400
    // bytes, and a chunk of 88200 bytes lasts 0.5 seconds.
    Mix_QuerySpec(&rate, &format, &channels);
    double bytesPerSecond = static_cast<double>(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    double seconds = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
    if (seconds <= 0) {
        Mix_FreeChunk(chunk);
        Log::Warning("Sound {} in {} holds no sound", name, origin);
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(name, seconds));
    clip->chunk = chunk;
    return clip;
}

AudioClip::AudioClip(std::string clipName, double seconds) : name(std::move(clipName)), length(seconds) {}

// The stream is freed in the body, before the members are destroyed, because it reads from
// `encoded` until then.
AudioClip::~AudioClip() {
    if (chunk) Mix_FreeChunk(chunk);
    if (stream) Mix_FreeMusic(stream);
}

}  // namespace engine
