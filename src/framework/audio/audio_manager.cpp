/*
 * Plays music, one-shots and item sounds through three separate sets of sources that share one
 * clip cache. PlaySound filters a request and hands its clip to StartPlaySound, which picks a ring
 * player. Items first take a pooled player with CreateAudioPlayer, pass it to PlayAudio and
 * StopAudio, and return it with RemoveAudio. Clear empties the cache and the pool, after which
 * items must ask for a player again.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/node.h"
#include "engine/resources/resources.h"
#include "engine/time.h"

namespace {

std::string Trim(std::string_view text) {
    // isspace is defined only for unsigned char values and EOF, so bytes above 127 must not arrive
    // as negative chars.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

bool IsIdle(const engine::AudioSource& source) {
    return !source.Clip() || !source.IsPlaying();
}

}  // namespace

AudioManager::AudioManager() : musicPlayer(std::make_unique<engine::AudioSource>()) {
    musicPlayer->SetLoop(true);
}

AudioManager::~AudioManager() = default;

std::shared_ptr<engine::AudioClip> AudioManager::LoadAudioClip(const std::string& clipName) {
    auto cached = clips.find(clipName);
    if (cached != clips.end()) return cached->second;
    std::string file = engine::Resources::Get().FileOf(PATH_NAME + clipName);
    std::shared_ptr<engine::AudioClip> clip = file.empty() ? nullptr : engine::AudioClip::Load(file);
    // A failed load is stored as null too, so a missing file is looked for once until Clear, not
    // at each request.
    clips[clipName] = clip;
    return clip;
}

void AudioManager::PlaySound(std::string_view requested, int priority) {
    std::string clipName = Trim(requested);
    if (clipName.empty() || !playSound) return;
    double now = engine::Time::Now();
    auto last = playTimes.find(clipName);
    // A time ahead of now is from an earlier run of the game in this process that cleared nothing.
    if (last != playTimes.end() && now >= last->second && now - last->second <= REPEAT_GUARD) return;
    // Noted before loading, and only for accepted requests: after one at 5.00 s, another at 5.05
    // is dropped and leaves 5.00 standing, so one at 5.12 passes.
    playTimes[clipName] = now;
    StartPlaySound(LoadAudioClip(clipName), priority);
}

void AudioManager::StartPlaySound(const std::shared_ptr<engine::AudioClip>& clip, int priority) {
    if (!clip) return;
    // Starts just past the player used last and comes to that one at the end: from 13, index 0 is
    // tried first. If all of them are playing at a higher priority, the sound is dropped.
    for (int step = 1; step <= SOUNDS_PLAYER_NUM; ++step) {
        int index = (curSoundsPlayerIndex + step) % SOUNDS_PLAYER_NUM;
        AudioPlayer& player = soundsPlayers[static_cast<size_t>(index)];
        if (!IsIdle(*player.source) && player.priority > priority) continue;
        curSoundsPlayerIndex = index;
        player.priority = priority;
        player.source->SetClip(clip);
        player.source->Play();
        return;
    }
}

void AudioManager::PlayMusic(const std::string& clipName) {
    musicName = clipName;
    if (!playMusic) return;
    const auto& current = musicPlayer->Clip();
    if (current && current->Name() == clipName) {
        if (!musicPlayer->IsPlaying()) musicPlayer->Play();
        return;
    }
    auto clip = LoadAudioClip(clipName);
    // A clip that can't be loaded leaves the present track as it is.
    if (!clip) return;
    musicPlayer->SetClip(clip);
    musicPlayer->Play();
}

void AudioManager::StopMusic() {
    musicPlayer->Stop();
}

AudioPlayer* AudioManager::CreateAudioPlayer(engine::Node* owner, bool is3DAudio) {
    for (auto& player : audioSources) {
        if (player->inUse) continue;
        player->inUse = true;
        player->owner.Reset(owner);
        player->is3DAudio = is3DAudio;
        player->source->SetVolume(1);
        return player.get();
    }
    auto player = std::make_unique<AudioPlayer>();
    player->inUse = true;
    player->owner.Reset(owner);
    player->is3DAudio = is3DAudio;
    player->source->SetVolume(is3DAudio ? 0.0f : 1.0f);
    // The vector holds players by pointer, so its growth doesn't move them and the address handed
    // out stays good until the player is destroyed.
    audioSources.push_back(std::move(player));
    return audioSources.back().get();
}

bool AudioManager::IsPooled(const AudioPlayer* player) const {
    return player && std::any_of(audioSources.begin(), audioSources.end(),
                                 [player](const auto& pooled) { return pooled.get() == player; });
}

void AudioManager::PlayAudio(std::string_view requested, bool isLoop, AudioPlayer* player) {
    std::string clipName = Trim(requested);
    if (clipName.empty() || !playSound) return;
    auto clip = LoadAudioClip(clipName);
    if (!clip || !IsPooled(player) || !player->inUse) return;
    player->source->SetClip(clip);
    player->source->SetLoop(isLoop);
    player->source->Play();
}

void AudioManager::StopAudio(AudioPlayer* player) {
    if (IsPooled(player)) player->source->Stop();
}

void AudioManager::RemoveAudio(AudioPlayer* player) {
    if (!IsPooled(player)) return;
    player->inUse = false;
    player->source->SetClip(nullptr);
    player->owner.Reset();
    // With 16 in the pool, giving one back destroys it and leaves 15; at 15 or fewer it is kept
    // for reuse. This comes last because `player` may be gone afterwards.
    if (audioSources.size() > AUDIO_PLAYER_NUM)
        std::erase_if(audioSources, [player](const auto& pooled) { return pooled.get() == player; });
}

float AudioManager::VolumeAt(float distance) {
    if (distance > HEARING_DISTANCE) return 0;
    // Squaring keeps near sounds loud: 10 units away the share is 0.5 and the volume 0.75; at 20
    // it reaches 0.
    float share = distance / HEARING_DISTANCE;
    return 1 - share * share;
}

void AudioManager::UpdateAudioPlayers(float x) {
    for (auto& player : audioSources) {
        engine::Node* owner = player->owner.Get();
        if (!player->is3DAudio || !player->inUse || !owner || !player->source->IsPlaying()) continue;
        // Only x counts as distance, and an inactive owner's sound goes on silently.
        player->source->SetVolume(owner->ActiveInHierarchy() ? VolumeAt(std::abs(x - owner->Position().x)) : 0.0f);
    }
}

void AudioManager::IsMute(bool val) {
    musicPlayer->SetMute(val);
    for (auto& player : soundsPlayers) player.source->SetMute(val);
    for (auto& player : audioSources) player->source->SetMute(val);
}

void AudioManager::Clear() {
    // The music and ring players outlive this call and just lose their clips; pooled players are
    // destroyed, so handles to them read as empty.
    musicPlayer->SetClip(nullptr);
    for (auto& player : soundsPlayers) player.source->SetClip(nullptr);
    clips.clear();
    audioSources.clear();
}

void AudioManager::ClearForNewGame() {
    Clear();
    playTimes.clear();
}
