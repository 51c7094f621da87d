/*
 * Keeps a list of handlers for each event name: Bind creates and fills it, and Fire walks it
 * through FireFromTable.
 */
#include "framework/events/event_object.h"

bool EventObject::Bind(const std::string& eventName, const EventObjectHandler& handler) {
    if (destroyed) return false;
    auto& list = eventTable[eventName];
    if (!list) list = std::make_shared<HandlerList>();
    return list->Add(handler);
}

bool EventObject::UnBind(const std::string& eventName, const EventObjectHandler& handler) {
    auto it = eventTable.find(eventName);
    return it != eventTable.end() && it->second->Remove(handler);
}

bool EventObject::Fire(BaseEvent evt) {
    // The event came by value, so the caller's own copy keeps its sender.
    evt.sender = this;
    return FireFromTable(eventTable, evt);
}

bool EventObject::HasEvent(const std::string& eventName) const {
    return eventTable.count(eventName) != 0;
}

void EventObject::Destroy() {
    // With the table empty, UnBind and Fire return false from here on.
    eventTable.clear();
    objectName.clear();
    destroyed = true;
}
