#pragma once
#include "data/archive_object.h"
#include "data/item_data.h"

/// A live item as the scene model sees it when it archives a map. The item base implements it; the play scene hands
/// the scene model its items for the length of one save.
class Archivable {
public:
    virtual ~Archivable() = default;

    /// False once the item's engine object is gone, which stops the save.
    virtual bool IsAlive() const = 0;
    /// False when the item has lost its transform, which stops the save too.
    virtual bool HasTransform() const = 0;
    virtual const ItemData& Config() const = 0;
    /// True when some ancestor of the item is a character, so that it travels in the drawer with that character.
    virtual bool IsInsideCharacter() const = 0;
    /// Takes an item that must stay in its map off the character that holds it, remembering that character.
    virtual void ReleaseKeptInScene() = 0;
    /// Writes the item's record: the common keys, then its kind's own.
    virtual void PackData(ArchiveObject& object) = 0;
};
