#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer library names its tunes so
typedef struct _Mix_Music Mix_Music;
struct SDL_RWops;

namespace engine {

/// A sound which any number of sources may play at once. Sources hold it while it is theirs, so a clip lives until the
/// last of them lets go. A short sound is decoded into memory; a long one (a tune) stays compressed and is decoded as
/// it plays, one such stream sounding at a time.
class AudioClip {
public:
    /// Reads a sound file (Ogg Vorbis or WAV); a path without extension names a baked clip, "Audio/sound_drag" being
    /// "Audio/sound_drag.ogg". A missing or unreadable file gives nothing, and the log says why.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
    /// The same from a sound file's bytes.
    static std::shared_ptr<AudioClip> FromBytes(std::span<const std::byte> bytes, const std::string& name);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    /// The file's name without folder or extension: "sound_drag" for ".../Audio/sound_drag.ogg".
    const std::string& Name() const { return name; }
    /// Seconds.
    double Length() const { return length; }
    /// Whether the clip is kept compressed and decoded as it plays.
    bool Streamed() const { return stream != nullptr; }

private:
    friend class AudioSource;
    AudioClip(std::string clipName, double seconds);
    /// Takes `source` over and closes it; `origin` names it in the log.
    static std::shared_ptr<AudioClip> Decode(const std::string& name, SDL_RWops* source, const std::string& origin);
    /// Keeps the file's bytes for a stream that reads them as it plays.
    static std::shared_ptr<AudioClip> Stream(const std::string& name, std::vector<std::byte> bytes,
                                             const std::string& origin);

    std::string name;
    Mix_Chunk* chunk = nullptr;
    std::vector<std::byte> encoded;  // a streamed clip's file
    Mix_Music* stream = nullptr;
    double length;
};

}  // namespace engine
