#pragma once
#include "engine/object.h"
#include "engine/ui/ui_event_trigger.h"
#include "framework/behaviours/button_object.h"

/// The feel of a pressed screen button, wired onto `trigger`: a press plays the button sound and grows `feedback`, and
/// letting go or sliding off shrinks it back. What a click does is the caller's own listener.
void AddPressFeedback(engine::UIEventTrigger& trigger, engine::Handle<ButtonObject> feedback);
