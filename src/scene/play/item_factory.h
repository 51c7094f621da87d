#pragma once
#include <functional>
#include <map>

#include "engine/node.h"

class BaseItem;

/// The kind class that each script type builds: one row per kind, so that adding a kind is its file pair and one row
/// here. Every script type without a row builds a plain item.
class ItemFactory {
public:
    /// Adds the kind's component to the item's engine object.
    using Constructor = std::function<BaseItem*(engine::Node& object)>;

    /// Adds the component of the script type's kind to `object`.
    static BaseItem* AddKind(int scriptType, engine::Node& object);

    /// The constructor of a kind class: one row's right-hand side.
    template <typename Kind>
    static BaseItem* Make(engine::Node& object) {
        return object.AddComponent<Kind>();
    }

    /// Rows that stand before the table's own while this object lives, one set at a time. The kinds that no script
    /// type selects are tried out this way, in a place made for them.
    class ExtraRows {
    public:
        explicit ExtraRows(std::map<int, Constructor> rows);
        ~ExtraRows();
        ExtraRows(const ExtraRows&) = delete;
        ExtraRows& operator=(const ExtraRows&) = delete;
    };

private:
    static const std::map<int, Constructor>& Table();
    static std::map<int, Constructor>& Extra();
};
