#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/render/sprite.h"

namespace engine {

/// The pictures that a node can show in turn, as drawn in its template: a flip-book when animated, otherwise a list
/// that game code picks from by name.
class SpriteList : public Component {
public:
    struct Frame {
        std::string name;
        SpritePtr sprite;  // none for a frame that shows nothing
    };
    std::vector<Frame> frames;
    bool animated = false;
    float interval = 0.0f;  // seconds a frame
    bool loop = false;

    /// The first frame of that name, or none.
    SpritePtr Find(const std::string& name) const;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteList>(*this); }
    SpriteList() = default;
    SpriteList(const SpriteList& other)
        : Component(), frames(other.frames), animated(other.animated), interval(other.interval), loop(other.loop) {}
};

}  // namespace engine
