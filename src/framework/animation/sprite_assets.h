#pragma once
#include <memory>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "framework/animation/atlas_data.h"

/// A named set of sprites on a part of a model, looked up by name.
class SpriteAssets : public engine::Component {
public:
    /// The node's own list unless set.
    engine::Handle<AtlasData> data;

    /// The first sprite of that name; null when there is none.
    engine::SpritePtr GetSprite(std::string_view name) const;

    void OnCreate() override;
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;
};
