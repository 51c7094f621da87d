#pragma once
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class SpriteRenderer;
}

/// A development aid: keeps its sprite renderer's material tinted with the renderer's own colour, every frame.
class SyncColor : public engine::Behaviour {
public:
    void OnFirstFrame() override;
    void Tick() override;
    std::unique_ptr<engine::Component> Clone() const override;

private:
    void Copy() const;

    engine::Handle<engine::SpriteRenderer> spriteRenderer;  // on this node; none leaves the aid idle
};
