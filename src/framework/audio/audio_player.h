#pragma once
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/object.h"

namespace engine {
class Node;
}

/// One sound source with what the audio manager knows of it. Items hold theirs by handle: a player that the manager
/// has destroyed reads as empty.
class AudioPlayer : public engine::Object {
public:
    AudioPlayer() : source(std::make_unique<engine::AudioSource>()) {}

    std::unique_ptr<engine::AudioSource> source;
    int priority = 0;                    // of the sound it plays
    bool inUse = false;                  // handed out to an item
    bool is3DAudio = false;              // the volume follows the distance to the camera
    engine::Handle<engine::Node> owner;  // the item it belongs to
};
