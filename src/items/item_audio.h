#pragma once
#include <string>

namespace engine {
class Node;
}
class AudioPlayer;

/// The sounds items make: one-shots by name, and players of their own that follow them. The audio manager stands
/// behind it; the game's start-up makes it current. With none current, items are silent.
class ItemAudio {
public:
    virtual ~ItemAudio() = default;

    static ItemAudio* Current() { return current; }
    static void SetCurrent(ItemAudio* audio) { current = audio; }

    /// A one-shot sound (priority 0).
    virtual void PlaySound(const std::string& name) = 0;
    /// A pooled player for the item whose transform is `owner`; 3D players fade with the distance to the camera.
    virtual AudioPlayer* CreateAudioPlayer(engine::Node* owner, bool is3DAudio) = 0;
    virtual void PlayAudio(const std::string& name, bool isLoop, AudioPlayer* player) = 0;
    /// Gives the player back to the pool.
    virtual void RemoveAudio(AudioPlayer* player) = 0;

private:
    static inline ItemAudio* current = nullptr;
};
