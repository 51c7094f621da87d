#pragma once
#include <string>

#include "framework/events/handler_list.h"

/// A dispatcher of named events that listeners bind to; managers, screens, loaders and the map are dispatchers.
class EventObject {
public:
    EventObject() : EventObject("EventObject") {}
    explicit EventObject(std::string name) : objectName(std::move(name)) {}
    virtual ~EventObject() = default;
    EventObject(const EventObject&) = delete;
    EventObject& operator=(const EventObject&) = delete;

    virtual const std::string& Name() const { return objectName; }
    /// Adds the handler at the end of the name's list; false when an equal one is already bound.
    virtual bool Bind(const std::string& eventName, const EventObjectHandler& handler);
    /// Removes the first equal handler; the name keeps its list even when it becomes empty.
    virtual bool UnBind(const std::string& eventName, const EventObjectHandler& handler);
    /// Sets the sender to this dispatcher and calls the handlers bound when the firing began, in binding order.
    /// False when nothing was ever bound to the name.
    virtual bool Fire(BaseEvent evt);
    virtual bool HasEvent(const std::string& eventName) const;
    virtual void Init() {}
    /// Forgets every handler; the dispatcher takes no events afterwards.
    virtual void Destroy();

private:
    HandlerTable eventTable;  // event name -> handlers in binding order
    std::string objectName;
    bool destroyed = false;
};
