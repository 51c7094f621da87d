#include "framework/animation/sprite_assets.h"

engine::SpritePtr SpriteAssets::GetSprite(std::string_view name) const {
    if (!data) return nullptr;
    for (const engine::SpritePtr& sprite : data->sprites)
        if (sprite && sprite->name == name) return sprite;
    return nullptr;
}

std::unique_ptr<engine::Component> SpriteAssets::Clone() const {
    auto copy = std::make_unique<SpriteAssets>();
    copy->data = data;
    return copy;
}
