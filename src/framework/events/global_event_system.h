#pragma once
#include <string>

#include "framework/events/handler_list.h"

/// The one scene-wide dispatcher through which items announce what the scene controller must act on.
/// Events fired here carry no sender.
class GlobalEventSystem {
public:
    GlobalEventSystem() = delete;

    static bool Bind(const std::string& eventName, const EventObjectHandler& handler);
    /// As EventObject::UnBind, except that a name loses its list with its last handler.
    static bool UnBind(const std::string& eventName, const EventObjectHandler& handler);
    static bool Fire(const BaseEvent& evt);
    static bool HasEvent(const std::string& eventName);
};
