#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class EventObject;

/// One boxed value that an event carries.
using EventValue = std::variant<std::monostate, bool, int, uint32_t, float, std::string>;

/// A named happening: its dotted lower-case name, its payload and the dispatcher that fired it.
class BaseEvent {
public:
    explicit BaseEvent(std::string name) : eventName(std::move(name)) {}
    BaseEvent(std::string name, EventValue parameter) : eventName(std::move(name)), parameters{std::move(parameter)} {}
    BaseEvent(std::string name, std::vector<EventValue> values)
        : eventName(std::move(name)), parameters(std::move(values)) {}

    const std::string& EventName() const { return eventName; }
    /// Empty for an event without payload; one element for a single value; else the array in its order.
    const std::vector<EventValue>& Parameters() const { return parameters; }
    /// The payload at `position` when it holds a T, else nothing.
    template <typename T>
    const T* Parameter(size_t position = 0) const {
        return position < parameters.size() ? std::get_if<T>(&parameters[position]) : nullptr;
    }

    EventObject* sender = nullptr;  // set by EventObject::Fire; empty for global events

private:
    std::string eventName;
    std::vector<EventValue> parameters;
};

/// A bound method. Two handlers are equal when they call the same method on the same object, so that a listener can
/// unbind with a handler built anew. The target must unbind before it is destroyed.
class EventObjectHandler {
public:
    template <auto Method, typename T>
    static EventObjectHandler Of(T* target) {
        return EventObjectHandler(target, &Call<Method, T>);
    }

    void operator()(const BaseEvent& evt) const { thunk(target, evt); }
    bool operator==(const EventObjectHandler& other) const = default;

private:
    using Thunk = void (*)(void*, const BaseEvent&);

    EventObjectHandler(void* object, Thunk call) : target(object), thunk(call) {}

    template <auto Method, typename T>
    static void Call(void* object, const BaseEvent& evt) {
        (static_cast<T*>(object)->*Method)(evt);
    }

    void* target;
    Thunk thunk;
};
