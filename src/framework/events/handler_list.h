#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/events/base_event.h"

/// The handlers bound to one name, in binding order; each operation takes the list's own lock.
class HandlerList {
public:
    /// False when an equal handler is already bound.
    bool Add(const EventObjectHandler& handler);
    /// Removes the first equal handler; false when there is none.
    bool Remove(const EventObjectHandler& handler);
    bool Empty() const;
    /// A copy to call, so that handlers may bind, unbind and fire while it runs.
    std::vector<EventObjectHandler> Copy() const;

private:
    mutable std::mutex lock;
    std::vector<EventObjectHandler> handlers;
};

using HandlerTable = std::unordered_map<std::string, std::shared_ptr<HandlerList>>;

/// Calls every handler that was bound to the event's name when the firing began; false when the name has no list.
bool FireFromTable(const HandlerTable& table, const BaseEvent& evt);
