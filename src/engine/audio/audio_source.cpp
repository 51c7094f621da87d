#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace engine {

AudioSource::~AudioSource() {
    if (HasChannel()) AudioDevice::GiveBackChannel(channel);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    if (newClip == clip) return;
    Stop();
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    muted = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!clip) return;
    if (!HasChannel()) {
        channel = AudioDevice::TakeChannel();
        channelGeneration = AudioDevice::Generation();
    }
    started = true;
    startedLooping = looping;
    startedAt = AudioDevice::Now();
    AudioDevice::NotePlayed(clip->Name());
    if (HasChannel() && AudioDevice::IsAudible()) {
        ApplyVolume();
        Mix_PlayChannel(channel, clip->chunk, looping ? -1 : 0);
    }
}

void AudioSource::Stop() {
    started = false;
    if (HasChannel() && AudioDevice::IsAudible()) Mix_HaltChannel(channel);
}

bool AudioSource::IsPlaying() const {
    if (!started || !clip) return false;
    if (AudioDevice::IsAudible()) return HasChannel() && Mix_Playing(channel) != 0;
    return startedLooping || AudioDevice::Now() - startedAt < clip->Length();
}

bool AudioSource::HasChannel() const {
    return channel >= 0 && channelGeneration == AudioDevice::Generation();
}

void AudioSource::ApplyVolume() const {
    if (HasChannel() && AudioDevice::IsAudible())
        Mix_Volume(channel, muted ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace engine
