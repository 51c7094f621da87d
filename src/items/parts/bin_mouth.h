#pragma once
#include "engine/object.h"

namespace engine {
class Node;
}
class BaseItem;

/// The opening "DestroyPoint" of a bin: it takes only what is let go at or above its height.
class BinMouth {
public:
    void Find(engine::Node* model);
    /// False without an opening: nothing can come from above it.
    bool ComesFromAbove(const BaseItem* item) const;
    engine::Node* Point() const { return point.Get(); }

private:
    engine::Handle<engine::Node> point;
};
