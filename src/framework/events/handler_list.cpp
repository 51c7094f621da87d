#include "framework/events/handler_list.h"

#include <algorithm>

bool HandlerList::Add(const EventObjectHandler& handler) {
    std::lock_guard guard(lock);
    if (std::find(handlers.begin(), handlers.end(), handler) != handlers.end()) return false;
    handlers.push_back(handler);
    return true;
}

bool HandlerList::Remove(const EventObjectHandler& handler) {
    std::lock_guard guard(lock);
    auto it = std::find(handlers.begin(), handlers.end(), handler);
    if (it == handlers.end()) return false;
    handlers.erase(it);
    return true;
}

bool HandlerList::Empty() const {
    std::lock_guard guard(lock);
    return handlers.empty();
}

std::vector<EventObjectHandler> HandlerList::Copy() const {
    std::lock_guard guard(lock);
    return handlers;
}

bool FireFromTable(const HandlerTable& table, const BaseEvent& evt) {
    auto it = table.find(evt.EventName());
    if (it == table.end()) return false;
    // The list is held here, since a handler may unbind the last entry and so drop it from the table.
    std::shared_ptr<HandlerList> list = it->second;
    for (const auto& handler : list->Copy()) handler(evt);
    return true;
}
