#pragma once
#include <glm/vec2.hpp>

#include "items/base_item.h"

/// The car wash's polisher: it buzzes and shakes for as long as a finger holds it.
class WaxingMachineItem : public BaseItem {
public:
    enum class Anim { Static = 0, Shake = 1 };

    static constexpr float SHAKE = 0.04f;  // units the model strays each way while it shakes

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void LateTick() override;
    void TouchUp(TouchEventData& touch) override;

    Anim GetAnim() const { return anim; }

private:
    Anim anim = Anim::Static;
    glm::vec2 rest{0.0f};  // the model's own local position
};
