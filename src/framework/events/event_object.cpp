#include "framework/events/event_object.h"

bool EventObject::Bind(const std::string& eventName, const EventObjectHandler& handler) {
    if (destroyed) return false;
    auto& list = events[eventName];
    if (!list) list = std::make_shared<HandlerList>();
    return list->Add(handler);
}

bool EventObject::UnBind(const std::string& eventName, const EventObjectHandler& handler) {
    auto it = events.find(eventName);
    return it != events.end() && it->second->Remove(handler);
}

bool EventObject::Fire(BaseEvent evt) {
    evt.sender = this;
    return FireFromTable(events, evt);
}

bool EventObject::HasEvent(const std::string& eventName) const {
    return events.count(eventName) != 0;
}

void EventObject::Destroy() {
    events.clear();
    name.clear();
    destroyed = true;
}
