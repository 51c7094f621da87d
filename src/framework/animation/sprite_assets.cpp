/*
 * Finds sprites by name in the node's AtlasData, or in another list given to `data` before
 * OnCreate.
 */
#include "framework/animation/sprite_assets.h"

#include "engine/node.h"

void SpriteAssets::OnCreate() {
    if (!data) data.Reset(GetNode()->GetComponent<AtlasData>());
}

engine::SpritePtr SpriteAssets::GetSprite(std::string_view name) const {
    const AtlasData* list = data.Get();
    if (!list) return nullptr;
    // Entries without a sprite are passed over, so a later one of the same name can still match.
    for (const auto& frame : list->frames)
        if (frame.sprite && frame.name == name) return frame.sprite;
    return nullptr;
}

std::unique_ptr<engine::Component> SpriteAssets::Clone() const {
    auto copy = std::make_unique<SpriteAssets>();
    copy->data = data;
    return copy;
}

void SpriteAssets::RemapReferences(const engine::CloneMap& map) {
    data.Reset(map.Remap(data.Get()));
}
