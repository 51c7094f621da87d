#pragma once
#include "engine/object.h"

class ItemComponentTrigger;

/// The parts of characters that a carried tool touches, in the order it met them: the latest is the one it works on,
/// and when the tool leaves that one the latest of those it still touches takes over.
class LatestContact {
public:
    /// Takes `trigger` as the target unless it is touched already; true when taken.
    bool Enter(ItemComponentTrigger* trigger);
    /// Forgets `trigger`; true when it was the target, which is then the latest still touched (or none).
    bool Exit(const ItemComponentTrigger* trigger);
    void Clear();
    ItemComponentTrigger* Target() const { return target.Get(); }

private:
    engine::HandleList<ItemComponentTrigger> triggers;  // in order of arrival
    engine::Handle<ItemComponentTrigger> target;
};
