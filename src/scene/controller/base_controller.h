#pragma once
#include "framework/events/event_object.h"

/// A dispatcher that listens to the scene-wide events once it is made. Derived controllers bind theirs in
/// BindGlobalEvents, which their own constructor calls first, since a base constructor cannot reach an override.
class BaseController : public EventObject {
public:
    BaseController() : EventObject("Controller") {}

protected:
    virtual void BindGlobalEvents() {}
};
