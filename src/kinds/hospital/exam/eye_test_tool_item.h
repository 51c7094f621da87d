#pragma once
#include "items/base_item.h"

/// A picture card for the eye test. Put on the machine's step it clears the step of everything else, the patient
/// too, and becomes the picture that the wall screen shows.
class EyeTestToolItem : public BaseItem {
public:
    bool ScriptCheckCollsStart() override;
};
