#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// One voice that plays one clip at a time, once or over and over, at its own volume. Sources are cheap: make one for
/// each thing that sounds, and destroy it when the thing is gone, which stops it.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Stops whatever was playing when the clip changes; nothing clears it.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }

    /// Whether the next Play repeats the clip until stopped.
    void SetLoop(bool loop) { looping = loop; }
    bool Loop() const { return looping; }

    /// 0 is silent, 1 full; taken at once, also while playing.
    void SetVolume(float volume);
    float Volume() const { return volume; }

    /// A muted source goes on playing unheard, so that it is in step when unmuted.
    void SetMute(bool mute);
    bool Mute() const { return muted; }

    /// Plays the clip from its start; without a clip, nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    bool HasChannel() const;
    bool OwnsStream() const;
    void ApplyVolume() const;

    std::shared_ptr<AudioClip> clip;
    bool looping = false;
    float volume = 1;
    bool muted = false;

    int channel = -1;  // the mixer's channel, taken on the first Play and kept until the source is destroyed
    int channelGeneration = 0;
    bool started = false;  // Play was called, and neither Stop nor a new clip came since
    bool startedLooping = false;
    double startedAt = 0;  // on the device clock, for a silent device
};

}  // namespace engine
