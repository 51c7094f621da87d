#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

const AudioSource* streaming = nullptr;  // the source whose streamed clip the mixer plays, if any

}  // namespace

AudioSource::~AudioSource() {
    Stop();
    if (HasChannel()) AudioDevice::GiveBackChannel(channel);
}

bool AudioSource::OwnsStream() const {
    return clip && clip->Streamed() && streaming == this;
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
    if (!AudioDevice::IsAudible()) return;
    if (clip->Streamed()) {
        streaming = this;
        ApplyVolume();
        Mix_PlayMusic(clip->stream, looping ? -1 : 1);
    } else if (HasChannel()) {
        ApplyVolume();
        Mix_PlayChannel(channel, clip->chunk, looping ? -1 : 0);
    }
}

void AudioSource::Stop() {
    started = false;
    bool ownsStream = OwnsStream();
    if (ownsStream) streaming = nullptr;
    if (!AudioDevice::IsAudible()) return;
    if (ownsStream)
        Mix_HaltMusic();
    else if (HasChannel())
        Mix_HaltChannel(channel);
}

bool AudioSource::IsPlaying() const {
    if (!started || !clip) return false;
    if (AudioDevice::IsAudible() && clip->Streamed()) return OwnsStream() && Mix_PlayingMusic() != 0;
    if (AudioDevice::IsAudible()) return HasChannel() && Mix_Playing(channel) != 0;
    return startedLooping || AudioDevice::Now() - startedAt < clip->Length();
}

bool AudioSource::HasChannel() const {
    return channel >= 0 && channelGeneration == AudioDevice::Generation();
}

void AudioSource::ApplyVolume() const {
    if (!AudioDevice::IsAudible()) return;
    int level = muted ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (OwnsStream())
        Mix_VolumeMusic(level);
    else if (HasChannel())
        Mix_Volume(channel, level);
}

}  // namespace engine
