#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

class BaseItem;

/// How items reach the play scene that holds them: lookups by index, id and script type, making, changing and
/// removing items, and moving an item between the scene layer, the distant layer and the character drawer. The play
/// scene implements it and makes itself current while it runs; removal is as a rule asked for with RequestRemoval.
class ItemRegistry {
public:
    virtual ~ItemRegistry() = default;

    /// The running play scene's registry, or null when no play scene runs.
    static ItemRegistry* Current() { return current; }
    /// The play scene sets itself when it is built and clears it (null) when it goes.
    static void SetCurrent(ItemRegistry* registry) { current = registry; }
    /// Asks whatever holds the item of `index` to remove it, with its links, by the "game.remove_item" event.
    static void RequestRemoval(uint32_t index);

    // --- lookups: scans of the scene's items in build order ---
    virtual BaseItem* GetItem(uint32_t index) = 0;
    virtual BaseItem* GetItemById(const std::string& itemId) = 0;
    /// Compares the configured layer, not the archive one.
    virtual BaseItem* GetItemByIdAndLayer(const std::string& itemId, int layer) = 0;
    virtual BaseItem* GetItemByScriptType(int type) = 0;
    virtual std::vector<BaseItem*> GetItemsByScriptType(int type) = 0;
    virtual std::vector<BaseItem*> GetItemByType(int type) = 0;
    /// The current map (1 to 6), or 0 when no map exists.
    virtual int GetMapId() = 0;

    // --- changes ---
    /// A new item of `itemId` at the world position, or null when the id is unknown or its model was not loaded with
    /// the map. The caller positions, attaches and links it.
    virtual BaseItem* CreateItem(const std::string& itemId, glm::vec2 position, int layer) = 0;
    /// The item rebuilt as another id under the same record, or null (unknown id, or the item holds children).
    virtual BaseItem* ChangeItem(BaseItem* item, const std::string& itemId) = 0;
    virtual bool RemoveItem(BaseItem* item, bool removeRelationship) = 0;
    virtual bool RemoveItemByIndex(uint32_t index, bool removeRelationship) = 0;
    /// Archive layer 9 is the drawer; any other layer is the current map's scene or distant layer.
    virtual void AttachItemToLayer(BaseItem* item, int layer) = 0;
    virtual void SetItemParent(BaseItem* item) = 0;
    virtual void AddItem(BaseItem* item) = 0;
    virtual void CanTouch(bool val) = 0;

private:
    static inline ItemRegistry* current = nullptr;
};
