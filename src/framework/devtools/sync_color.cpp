/*
 * Copies the sprite renderer's colour into its material colour, once on the first frame and again
 * on each tick.
 */
#include "framework/devtools/sync_color.h"

#include <memory>

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

void SyncColor::OnFirstFrame() {
    spriteRenderer.Reset(GetNode()->GetComponent<engine::SpriteRenderer>());
    Copy();
}

void SyncColor::Tick() {
    Copy();
}

std::unique_ptr<engine::Component> SyncColor::Clone() const {
    // The clone starts without a renderer and looks up its own in OnFirstFrame.
    return std::make_unique<SyncColor>();
}

void SyncColor::Copy() const {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->materialColor = renderer->color;
}
