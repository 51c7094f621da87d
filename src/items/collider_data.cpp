/*
 * Builds contact records; a contact made from a null trigger still keeps its collider, but holds
 * neither an item nor a trigger.
 */
#include "items/collider_data.h"

#include "engine/physics/collider.h"
#include "items/base_item.h"
#include "items/item_component_trigger.h"

ColliderData::ColliderData(engine::Collider* collider, BaseItem* other) : coll(collider), item(other) {}

ColliderData::ColliderData(engine::Collider* collider, ItemComponentTrigger* componentTrigger)
    : coll(collider), item(componentTrigger ? componentTrigger->owner.Get() : nullptr), trigger(componentTrigger) {}
