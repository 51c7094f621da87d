#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct ItemArchiveData;
struct ItemData;
class SceneModel;
namespace engine {
class Node;
}

/// Turns the placeholders of a map, drawer or ambulance template into archive records. A placeholder is an empty node
/// named by an item id and standing where the item stands; its descendants named "id,depth word,attach type" are the
/// items that hang on it. Each placeholder is destroyed at once after it is read, whether it gave a record or not.
class PlaceholderReader {
public:
    /// Asked for every record made, so that its model loads with the map.
    using QueueModel = std::function<void(const std::shared_ptr<ItemData>& config, const std::string& id)>;

    PlaceholderReader(SceneModel& model, int mapId, QueueModel queueModel);

    /// Reads the children of `root`, the last first, as records of the archive layer: the scene or distant layer
    /// into the current list, the drawer ("id,map id,x,y") into the drawer list, the ambulance template into the
    /// ambulance list as riders.
    void AddItemModelLoader(engine::Node* root, int layer);

    /// The number in a character's id ("character" followed by it), which is its index; nothing for other ids.
    static std::optional<uint32_t> CharacterIndex(const std::string& id);

private:
    /// A person of the town is one of a kind: a place or the drawer built anew, its stored records lost, does not
    /// make again a person who lives on in another list.
    bool AlreadyInTown(const ItemData& config) const;
    void ReadMapPlaceholder(engine::Node* child, int layer);
    void ReadDrawerPlaceholder(engine::Node* child);
    void ReadAmbulancePlaceholder(engine::Node* child);
    /// Links every child of `placeholder`, first to last, into the parent record's node lists.
    void AddChildItemModelLoader(ItemArchiveData& parent, engine::Node* placeholder, int layer, int mapId);
    void ReadLink(ItemArchiveData& parent, engine::Node* child, int layer, int mapId);
    /// Puts what a drawer character holds and wears into the ambulance with it, at any depth.
    void CarryAlong(const ItemArchiveData& rider);
    std::shared_ptr<ItemArchiveData> NewRecord(const std::shared_ptr<ItemData>& config, int layer, engine::Node* at);
    uint32_t NewIndex(const ItemData& config);

    SceneModel& model;
    int mapId;
    QueueModel queueModel;
};
