/*
 * Stores bindings as shared entries and fires events over a copy of them. Add, Remove and Copy
 * lock the list, but handlers run with the lock released.
 */
#include "framework/events/handler_list.h"

#include <algorithm>

namespace {

// The lambda refers to the caller's handler, so it must not outlive the call that made it.
auto Holding(const EventObjectHandler& handler) {
    return [&handler](const std::shared_ptr<HandlerEntry>& entry) { return entry->handler == handler; };
}

}  // namespace

bool HandlerList::Add(const EventObjectHandler& handler) {
    std::lock_guard guard(lock);
    if (std::any_of(entries.begin(), entries.end(), Holding(handler))) return false;
    entries.push_back(std::make_shared<HandlerEntry>(handler));
    return true;
}

// Erasing alone would not reach a firing that already holds a copy; the shared entry's cleared
// flag does.
bool HandlerList::Remove(const EventObjectHandler& handler) {
    std::lock_guard guard(lock);
    auto it = std::find_if(entries.begin(), entries.end(), Holding(handler));
    if (it == entries.end()) return false;
    (*it)->bound = false;
    entries.erase(it);
    return true;
}

bool HandlerList::Empty() const {
    std::lock_guard guard(lock);
    return entries.empty();
}

std::vector<std::shared_ptr<HandlerEntry>> HandlerList::Copy() const {
    std::lock_guard guard(lock);
    return entries;
}

bool FireFromTable(const HandlerTable& table, const BaseEvent& evt) {
    auto it = table.find(evt.EventName());
    if (it == table.end()) return false;
    // The list is held here, since a handler may unbind the last entry and so drop it from the table.
    std::shared_ptr<HandlerList> list = it->second;
    for (const auto& entry : list->Copy()) {
        if (entry->bound) entry->handler(evt);
    }
    // True even if the list is empty, as it is after the last handler of an EventObject name was
    // unbound.
    return true;
}
