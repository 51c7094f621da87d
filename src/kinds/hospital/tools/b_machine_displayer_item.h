#pragma once
#include "items/base_item.h"

class CharacterItem;

/// The scan room's screen: it shows one picture of what the probe sees inside a patient, or nothing.
class BMachineDisplayerItem : public BaseItem {
public:
    static constexpr int FIRST_SHIRT = 5, LAST_SHIRT = 11;  // tops ids whose patients show a baby or a heart
    static constexpr int TUMMY = 2;                         // the picture of anyone else

    /// With a patient, shows a picture chosen afresh for their tops; with none, the screen goes dark.
    void ShowDisplayer(CharacterItem* item);
    /// The index of the picture shown, or -1 when dark.
    int Shown() const;
};
