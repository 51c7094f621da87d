/*
 * Removal travels as a global event that carries just the index, without consulting the current
 * registry.
 */
#include "items/item_registry.h"

#include "framework/events/base_event.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"

void ItemRegistry::RequestRemoval(uint32_t index) {
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(index)));
}
