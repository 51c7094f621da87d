#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "framework/audio/audio_player.h"
#include "framework/singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class Node;
}  // namespace engine

/// Everything the game sounds: one looping music track, one-shots asked for by name on a ring of 14 players, and
/// players of their own for items, taken from a pool, whose volume falls off with the distance from the camera.
/// Clips are loaded by name from the folder "Audio/" and kept.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr int SOUNDS_PLAYER_NUM = 14;
    static constexpr size_t AUDIO_PLAYER_NUM = 15;  // pool size above which given-back players are destroyed
    static constexpr double REPEAT_GUARD = 0.1;     // seconds within which a repeat of one name is dropped
    static constexpr float HEARING_DISTANCE = 20;   // world units at which an item's sound has faded out
    static constexpr const char* PATH_NAME = "Audio/";

    AudioManager();
    ~AudioManager() override;

    /// A one-shot. The name is trimmed; a repeat within REPEAT_GUARD is dropped. It takes the next ring player that is
    /// idle or plays at no higher priority, and cuts off what that one played.
    void PlaySound(std::string_view clipName, int priority = 0);
    /// Keeps the track going when it is the one already playing.
    void PlayMusic(const std::string& clipName);
    void StopMusic();

    /// A player for an item (`owner`); a 3D one starts silent until the next UpdateAudioPlayers when it is new.
    AudioPlayer* CreateAudioPlayer(engine::Node* owner, bool is3DAudio);
    /// Plays on a handed-out player; ignored for players that are not handed out.
    void PlayAudio(std::string_view clipName, bool isLoop, AudioPlayer* player);
    void StopAudio(AudioPlayer* player);
    /// Gives a player back.
    void RemoveAudio(AudioPlayer* player);
    /// Each frame, with the camera's world x: the volume of each playing 3D player by its owner's distance.
    void UpdateAudioPlayers(float x);
    void IsMute(bool val);
    /// On every screen change: forgets the clips and destroys the pool. The repeat guard stays, so a sound asked for
    /// again just after the change is still dropped.
    void Clear();
    /// When a game scene is built again in this process: Clear, and forget the last game's repeat guard too.
    void ClearForNewGame();

    /// Volume of a 3D sound `distance` units from the camera.
    static float VolumeAt(float distance);
    const std::array<AudioPlayer, SOUNDS_PLAYER_NUM>& SoundsPlayers() const { return soundsPlayers; }
    const engine::AudioSource& MusicPlayer() const { return *musicPlayer; }
    size_t PoolSize() const { return audioSources.size(); }

private:
    std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& clipName);
    void StartPlaySound(const std::shared_ptr<engine::AudioClip>& clip, int priority);
    bool IsPooled(const AudioPlayer* player) const;

    bool playMusic = true;
    bool playSound = true;
    std::string musicName;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;  // a missing clip is kept as null
    std::map<std::string, double> playTimes;  // game seconds of the last accepted one-shot of each name
    std::vector<std::unique_ptr<AudioPlayer>> audioSources;
    std::unique_ptr<engine::AudioSource> musicPlayer;
    std::array<AudioPlayer, SOUNDS_PLAYER_NUM> soundsPlayers;
    int curSoundsPlayerIndex = 0;
};
