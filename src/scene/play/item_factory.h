#pragma once
#include <functional>
#include <map>

namespace engine {
class Node;
}
class BaseItem;

/// The kind class that each script type builds: one row per kind, so that adding a kind is its file pair and one row
/// here. Every script type without a row builds a plain item.
class ItemFactory {
public:
    /// Adds the kind's component to the item's engine object.
    using Constructor = std::function<BaseItem*(engine::Node& object)>;

    /// Adds the component of the script type's kind to `object`.
    static BaseItem* AddKind(int scriptType, engine::Node& object);

private:
    static const std::map<int, Constructor>& Table();
};
