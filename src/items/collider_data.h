#pragma once
#include "engine/object.h"

namespace engine {
class Collider;
}
class BaseItem;
class ItemComponentTrigger;

/// A contact that a dragged item recorded: the other collider, its item (for a trigger, the trigger's owner) and the
/// trigger when the collider carries one. Every part may be gone by the time the contact is read.
struct ColliderData {
    ColliderData(engine::Collider* collider, BaseItem* other);
    ColliderData(engine::Collider* collider, ItemComponentTrigger* componentTrigger);

    engine::Handle<engine::Collider> coll;
    engine::Handle<BaseItem> item;
    engine::Handle<ItemComponentTrigger> trigger;
};
