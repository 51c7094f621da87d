#pragma once
#include "engine/object.h"

namespace engine {
class Node;
}
class ArchiveObject;
class BaseItem;
struct ColliderData;

/// What a snack holder that fills up shares (a popcorn cup, an ice-cream cone): a part of its model shown exactly
/// while full, and that state kept in the item's record.
class Filling {
public:
    enum class State { Empty = 0, Full = 1 };

    /// Finds the part, hides it whatever the drawing shows, and takes the stored state.
    void Init(BaseItem& holder, const char* part);
    void Set(State value);
    State Get() const { return state; }
    /// The item of the contact when it may fill the holder: the holder is empty and carries nothing, and the other
    /// item's record is of the family `type`; otherwise null.
    BaseItem* FillerOf(const BaseItem& holder, const ColliderData& contact, int type) const;
    /// Writes the state after the base record, only when full.
    void Pack(ArchiveObject& obj) const;

private:
    State state = State::Empty;
    engine::Handle<engine::Node> look;
};
