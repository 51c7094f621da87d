// The item registry: lookups, making, changing, moving and removing items, and building one item from its record.
#include <algorithm>

#include "data/item_archive_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/resources/model_resource.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/loading/resource_loader.h"
#include "framework/util/trace.h"
#include "items/base_item.h"
#include "items/depth_system.h"
#include "scene/play/item_factory.h"
#include "scene/play/map.h"
#include "scene/play/scene.h"
#include "scene/play/storage_box.h"

namespace {

namespace Script = ItemScriptTypeConst;

// Keeps the list of live items and makes, changes and removes them, each item being tied to its
// archive record by a shared index. Lookups walk the handles in list order and pass over those
// whose item is gone. CreateItem and ChangeItem both prepare a record and hand it to InitItem,
// which builds the item and replaces one that already has that index. Where an item hangs and how
// it is sorted follows from its record's layer, so the layer must be set before SetItemParent is
// called.
template <typename Match>
BaseItem* First(const engine::HandleList<BaseItem>& items, Match match) {
    for (const auto& handle : items.Raw())
        if (BaseItem* item = handle.Get(); item && match(*item)) return item;
    return nullptr;
}

// Returns a vector of its own, so a caller may add or remove items while walking it; an item
// destroyed meanwhile leaves its pointer there stale.
template <typename Match>
std::vector<BaseItem*> All(const engine::HandleList<BaseItem>& items, Match match) {
    std::vector<BaseItem*> found;
    for (const auto& handle : items.Raw())
        if (BaseItem* item = handle.Get(); item && match(*item)) found.push_back(item);
    return found;
}

}  // namespace

BaseItem* Scene::GetItem(uint32_t index) {
    return First(items, [&](const BaseItem& item) { return item.Index() == index; });
}

BaseItem* Scene::GetItemById(const std::string& itemId) {
    return First(items, [&](const BaseItem& item) { return item.Id() == itemId; });
}

// The layer compared is the one in the item's configuration, not the one in its record, which is
// what SetItemParent goes by.
BaseItem* Scene::GetItemByIdAndLayer(const std::string& itemId, int layer) {
    return First(items, [&](const BaseItem& item) { return item.Id() == itemId && item.itemData()->layer == layer; });
}

BaseItem* Scene::GetItemByScriptType(int type) {
    return First(items, [&](const BaseItem& item) { return item.ScriptType() == type; });
}

std::vector<BaseItem*> Scene::GetItemsByScriptType(int type) {
    return All(items, [&](const BaseItem& item) { return item.ScriptType() == type; });
}

std::vector<BaseItem*> Scene::GetItemByType(int type) {
    return All(items, [&](const BaseItem& item) { return item.itemData()->type == type; });
}

// Gives 0 while no map exists, the same id that drawer items carry in their records.
int Scene::GetMapId() {
    return map ? map->mapId : 0;
}

BaseItem* Scene::CreateItem(const std::string& itemId, glm::vec2 position, int layer) {
    auto config = model.GetItemData(itemId);
    if (!config) return nullptr;
    // Models are loaded while the map is built and not on demand, so an item whose model was never
    // queued cannot be made later.
    if (!models.Loader(config->model)) {
        Trace::LogError("模型" + config->model + "未预加载");
        return nullptr;
    }
    auto record = ItemArchiveData::CreateBasicData(config, layer, position.x, position.y);
    // A drawer item belongs to no single map, so its map id is 0.
    record->mapId = layer == GameConst::LAYER_STORAGE_BOX ? 0 : GetMapId();
    return InitItem(record, false);
}

// Swaps the item for one of another kind on the same record, so its index and links live on. The
// old pointer must not be used after success; on null the old item, if there was one, is still in
// place.
BaseItem* Scene::ChangeItem(BaseItem* item, const std::string& itemId) {
    if (!item) return nullptr;
    if (!item->ChildItems().empty()) {
        Trace::LogError(std::to_string(item->Index()) + "含有子节点数据，无法改变物件");
        return nullptr;
    }
    auto config = model.GetItemData(itemId);
    if (!config) return nullptr;
    // Held as a shared pointer, which keeps the record alive when InitItem destroys the old item.
    std::shared_ptr<ItemArchiveData> record = item->ArchivePtr();
    auto oldConfig = record->itemData;
    glm::vec3 at = item->GetNode()->Position();
    item->SetArchiveDataPosition(glm::vec2(at.x, at.y));  // the new item stands where the old one is now
    record->itemData = config;
    // The record keeps its index, so InitItem finds the old item by it and removes it; true marks
    // the match as expected and keeps it out of the log.
    BaseItem* changed = InitItem(record, true);
    if (!changed) record->itemData = oldConfig;  // the old item goes on as it was
    return changed;
}

// With removeRelationship false only the item itself goes and its links stay in the record, as a
// replacement needs. With true its children are removed too, and the creator and created links are
// undone on both sides.
bool Scene::RemoveItem(BaseItem* item, bool removeRelationship) {
    if (!item) return false;
    if (removeRelationship) {
        for (BaseItem* child : item->ChildItems()) RemoveItem(child, true);
        ItemArchiveData& record = item->Archive();
        // Index 0 stands for no creator. If the creator is not among the live items, its side of
        // the link is cleared in the model's records instead.
        if (record.createParentIndex != 0) {
            if (BaseItem* creator = GetItem(record.createParentIndex))
                creator->RemoveCreateItem(item);
            else
                model.CheckRedundantData(GetMapId(), record.createParentIndex,
                                         SceneModel::RedundantDataType::CreateIndex, record.index);
        }
        // A copy, since undoing a link can rewrite the record's own list during the loop.
        std::vector<uint32_t> made = record.createIndexs;
        for (uint32_t index : made) {
            if (BaseItem* createdItem = GetItem(index))
                item->RemoveCreateItem(createdItem);
            else
                model.CheckRedundantData(GetMapId(), index, SceneModel::RedundantDataType::CreateParentIndex,
                                         record.index);
        }
    }
    // Taken out of the list and the drawer before it is destroyed, so no lookup can return it half
    // gone.
    items.Remove(item);
    if (storageBox) storageBox->RemoveItem(item, false);
    item->DestroySelf();
    return true;
}

// An unknown index gives a null item, for which RemoveItem returns false.
bool Scene::RemoveItemByIndex(uint32_t index, bool removeRelationship) {
    return RemoveItem(GetItem(index), removeRelationship);
}

void Scene::AttachItemToLayer(BaseItem* item, int layer) {
    if (!item) return;
    if (layer == GameConst::LAYER_STORAGE_BOX) {
        // Comes before SetItemParent, which reads the layer from the record to choose the parent
        // node.
        item->SetLayer(GameConst::LAYER_STORAGE_BOX, 0);
        SetItemParent(item);
        if (storageBox) storageBox->AddItem(item);
        return;
    }
    item->SetLayer(layer, GetMapId());
    SetItemParent(item);
    if (storageBox && storageBox->Contains(item)) storageBox->RemoveItem(item, true);
}

void Scene::SetItemParent(BaseItem* item) {
    DepthManager& depth = DepthManager::Instance();
    engine::Node* object = item->GetNode();
    switch (item->Archive().layer) {
        case GameConst::LAYER_DIST:
            object->SetParent(map->distLayerItem.Get());
            depth.AddToDistLayer(item->Depth(),
                                 item->ScriptType() == Script::SUN ? DepthType::Front : DepthType::Ahead);
            break;
        case GameConst::LAYER_STORAGE_BOX:
            object->SetParent(storageBox->ItemRoot());
            depth.AddToStorageBoxLayer(item->Depth(), DepthType::Front);
            break;
        default:
            object->SetParent(map->sceneLayerItem.Get());
            depth.AddToSceneLayer(item->Depth(), DepthType::Behind);
            break;
    }
}

void Scene::AddItem(BaseItem* item) {
    items.Add(item);
}

void Scene::CanTouch(bool val) {
    canTouch = val;
    // Touches in progress are ended as well; otherwise a finger already down would go on dragging.
    if (!val) ReleaseAllTouch();
}

// Returns null before anything is made or removed if the model is not loaded, so callers can treat
// null as nothing changed.
BaseItem* Scene::InitItem(std::shared_ptr<ItemArchiveData> archiveData, bool isChange) {
    const ItemData& config = *archiveData->itemData;
    auto loader = models.Loader(config.model);
    auto modelResource = loader ? loader->ResourceAs<engine::ModelResource>() : nullptr;
    if (!modelResource) {
        Trace::LogError("不存在该模型 " + config.id + " " + config.model);
        return nullptr;
    }
    // Index 0 marks a record that has no number yet; a saved or changed record keeps the one that
    // others link to.
    if (archiveData->index == 0) archiveData->index = model.GenerateItemIndex();

    engine::Node* copy = modelResource->Instantiate(nullptr);
    // Gives a name such as "12.chair.chair_a" for index 12, id "chair" and model "chair_a".
    copy->SetName(std::to_string(archiveData->index) + "." + config.id + "." + config.model);
    engine::Body* body = copy->GetComponent<engine::Body>();
    // Makes the body agree with the configuration whatever the model brought along: a draggable
    // item gets one if it lacks it, and a fixed item loses its own.
    if (config.canDrag && !body)
        copy->AddComponent<engine::Body>(engine::BodyType::Kinematic);
    else if (!config.canDrag && body)
        body->Destroy();

    BaseItem* item = ItemFactory::AddKind(config.scriptType, *copy);
    // Gives the item its record, which SetItemParent reads next. The position is set after the
    // parent, so that hanging the node elsewhere cannot shift it.
    item->Init(archiveData);
    SetItemParent(item);
    copy->SetLocalScale(glm::vec2(config.scale, config.scale));
    item->SetPosition(archiveData->x, archiveData->y);

    // Searched before the new item is added, so a match can only be the old one. Its links are
    // left alone, because the new item takes them over with the index.
    if (BaseItem* old = GetItem(archiveData->index)) {
        if (!isChange) engine::Log::Error("收纳盒出现了重复的物件{} {} {}", archiveData->index, config.id, old->Id());
        RemoveItem(old, false);
    }
    AddItem(item);
    return item;
}
