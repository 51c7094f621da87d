/*
 * Serves static bind, unbind and fire calls from a single table shared by the whole process, using
 * the same handler lists and firing routine as EventObject.
 */
#include "framework/events/global_event_system.h"

namespace {

// Made at first use, so that items constructed during static initialisation may already bind.
HandlerTable& Table() {
    static HandlerTable table;
    return table;
}

}  // namespace

bool GlobalEventSystem::Bind(const std::string& eventName, const EventObjectHandler& handler) {
    auto& list = Table()[eventName];
    if (!list) list = std::make_shared<HandlerList>();
    return list->Add(handler);
}

bool GlobalEventSystem::UnBind(const std::string& eventName, const EventObjectHandler& handler) {
    auto it = Table().find(eventName);
    if (it == Table().end() || !it->second->Remove(handler)) return false;
    // Once the emptied list is erased, HasEvent and Fire report false for the name again.
    if (it->second->Empty()) Table().erase(it);
    return true;
}

bool GlobalEventSystem::Fire(const BaseEvent& evt) {
    // The event is const, so a copy is made to clear the sender.
    BaseEvent unsent = evt;
    unsent.sender = nullptr;
    return FireFromTable(Table(), unsent);
}

bool GlobalEventSystem::HasEvent(const std::string& eventName) {
    return Table().count(eventName) != 0;
}
