#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/events/base_event.h"

/// One binding. A firing that is under way holds its bindings; unbinding clears `bound`, so that the firing skips a
/// handler whose target may already be gone.
struct HandlerEntry {
    explicit HandlerEntry(const EventObjectHandler& callback) : handler(callback) {}

    EventObjectHandler handler;
    std::atomic<bool> bound = true;
};

/// The handlers bound to one name, in binding order; each operation takes the list's own lock.
class HandlerList {
public:
    /// False when an equal handler is already bound.
    bool Add(const EventObjectHandler& handler);
    /// Removes the first equal handler; false when there is none. A firing under way no longer calls it.
    bool Remove(const EventObjectHandler& handler);
    bool Empty() const;
    /// The bindings as they stand, so that handlers may bind, unbind and fire while a firing walks them: one bound
    /// meanwhile waits for the next firing, one unbound meanwhile is not called.
    std::vector<std::shared_ptr<HandlerEntry>> Copy() const;

private:
    mutable std::mutex lock;
    std::vector<std::shared_ptr<HandlerEntry>> entries;
};

using HandlerTable = std::unordered_map<std::string, std::shared_ptr<HandlerList>>;

/// Calls every handler that was bound to the event's name when the firing began; false when the name has no list.
bool FireFromTable(const HandlerTable& table, const BaseEvent& evt);
