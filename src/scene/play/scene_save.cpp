// Archiving the running map without disturbing play: what the archive keeps in the map apart from its character is
// stored as taken off, while the live item stays where it is.
#include <algorithm>
#include <set>

#include "data/archivable.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/camera/camera_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/game_const.h"
#include "items/base_item.h"
#include "items/depth_system.h"
#include "scene/play/scene.h"

namespace {

constexpr const char* NODE_KEYS[] = {AttributeName::FRONT_NODES, AttributeName::AHEAD_NODES,
                                     AttributeName::BEHIND_NODES, AttributeName::BACK_NODES};

/// An item that must stay in its map while the character that holds it may leave.
bool IsKeptInScene(const BaseItem* item) {
    return item->itemData()->dontPutOtherScene && (item->ParentItem() && item->ParentItem()->IsCharacter());
}

/// The item itself, or what it hangs on below its nearest character, when that must stay in the map; else null.
const BaseItem* KeptInSceneFrom(const BaseItem* item) {
    for (const BaseItem* below = item; const BaseItem* parent = below->ParentItem(); below = parent) {
        if (IsKeptInScene(below)) return below;
        if (parent->IsCharacter()) return nullptr;
    }
    return nullptr;
}

/// One live item as one save sees it. The kept items are packed as the archive would store them once taken off
/// their character, remembering it; their character is packed without them; nothing live is changed, so that a
/// save on a loss of focus leaves play exactly as it was.
class SavedItem : public Archivable {
public:
    SavedItem(BaseItem* live, int currentMapId) : item(live), config(live->itemData()), mapId(currentMapId) {}

    bool IsAlive() const override { return item && !item->GetNode()->IsDestroyQueued(); }
    bool HasTransform() const override { return item->GetNode() != nullptr; }
    const ItemData& Config() const override { return *config; }
    bool IsInsideCharacter() const override { return item->ParentIsCharacter() && !KeptInSceneFrom(item.Get()); }
    void ReleaseKeptInScene() override {}
    void PackData(ArchiveObject& object) override {
        item->PackData(object);
        // Taken off, what stays lies on this map's scene layer, even when its character rides off in the lift or
        // the ambulance.
        if (KeptInSceneFrom(item.Get())) {
            object.SetInt(AttributeName::LAYER, GameConst::LAYER_SCENE);
            object.SetInt(AttributeName::MAP_ID, mapId);
        }
        if (IsKeptInScene(item.Get())) {
            const BaseItem* character = item->ParentItem();
            object.SetInt(AttributeName::PUT_PARENT_ITEM_INDEX, character->Index());
            object.SetInt(AttributeName::PUT_PARENT_ITEM_ATTACH_TYPE, static_cast<int>(item->GetAttachType()));
            object.SetInt(AttributeName::PUT_PARENT_ITEM_DEPTH_TYPE, static_cast<int>(item->Depth()->GetDepthType()));
        }
        if (item->IsCharacter()) DropKeptLinks(object);
    }

private:
    void DropKeptLinks(ArchiveObject& object) const {
        std::set<uint32_t> kept;
        for (const BaseItem* child : item->ChildItems())
            if (IsKeptInScene(child)) kept.insert(child->Index());
        if (kept.empty()) return;
        for (const char* key : NODE_KEYS) {
            auto links = UnpackNodeData(object.GetText(key));
            if (!links) continue;
            std::erase_if(*links, [&](const ChildNodeData& link) { return kept.contains(link.index); });
            object.SetText(key, PackNodeData(*links));
        }
    }

    engine::Handle<BaseItem> item;
    const ItemData* config;  // shared with every item of its id for the run
    int mapId;
};

}  // namespace

void Scene::SaveMapArchive() {
    if (!isGameStart || items.empty()) return;
    std::vector<SavedItem> saved;
    saved.reserve(items.size());
    for (BaseItem* item : items.Snapshot()) saved.emplace_back(item, GetMapId());
    std::vector<Archivable*> list;
    list.reserve(saved.size());
    for (SavedItem& entry : saved) list.push_back(&entry);
    model.SaveArchiveData(GetMapId(), list, CameraManager::Instance().GetPosition().x, model.maxItemIndex);
}
