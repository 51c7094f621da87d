#pragma once
#include "engine/object.h"
#include "items/base_item.h"

namespace engine {
class Collider;
}
class CharacterItem;

/// The hair dryer: pointed at someone's head while it is carried, it makes their hair flutter.
class HairDryerItem : public BaseItem {
public:
    void LateTick() override;
    void TouchUp(TouchEventData& touch) override;

    CharacterItem* Target() const { return targetItem.Get(); }

private:
    void StopTarget();

    engine::Handle<engine::Collider> targetObject;
    engine::Handle<CharacterItem> targetItem;
};
