#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// The rope beside a stage curtain: a tap pulls it down and lets it spring back, and the curtain changes its pattern.
class CurtainRopeItem : public BaseItem {
public:
    enum class Anim { Static = 0, Down = 1, Up = 2 };

    static constexpr float DOWN_POSITION = -0.3f;  // the rope's local y when pulled
    static constexpr float UP_POSITION = 0.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;

private:
    static constexpr float DOWN_SECONDS = 0.2f;
    static constexpr float UP_SECONDS = 0.5f;

    engine::Handle<engine::Node> rope, curtain;
    Anim anim = Anim::Static;
    float animTimer = 0;
};
