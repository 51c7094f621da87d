#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/layer_const.h"
#include "framework/events/base_event.h"
#include "items/base_item.h"
#include "items/depth_system.h"
#include "items/item_registry.h"
#include "items/touch_event_data.h"
#include "support/frame_seconds.h"
#include "support/played_points.h"

using test_support::Where;

/// A small play scene in the real game without a window: a floor 40 wide whose top is y 0, named "_LR" so that items
/// keep off its ends, and whatever items a test makes, built in code or copied from baked drawings, all through real
/// nodes, colliders and engine frames. It is the items' registry and removes the items that ask for it.
class ItemScene : public ::testing::Test, public ItemRegistry {
public:
    static constexpr float FRAME = static_cast<float>(test_support::FRAME_SECONDS);
    static constexpr float FLOOR_WIDTH = 40.0f;

    ItemScene();
    ~ItemScene() override;

    // --- configuration records ---
    static std::shared_ptr<ItemData> Config(const std::string& id, std::function<void(ItemData&)> edit = nullptr);
    /// A platform that takes anything with a place type on its surfaces.
    static std::shared_ptr<ItemData> ShelfConfig(const std::string& id);

    // --- items ---
    /// An item standing with its foot at `at`, its touch collider `size` above it.
    template <typename T = BaseItem>
    T* Make(std::shared_ptr<ItemData> config, glm::vec2 at, glm::vec2 size = {1.0f, 1.0f}) {
        engine::Node* own = Build(config->id, at, size);
        T* item = own->AddComponent<T>();
        Start(item, config, at);
        return item;
    }
    /// A shelf whose surface is `width` wide and `top` above its foot; its check area covers 1.5 above the surface.
    /// An item copied from the baked drawing of its configured model, standing at `at`.
    template <typename T = BaseItem>
    T* MakeModel(std::shared_ptr<ItemData> config, glm::vec2 at) {
        engine::Node* own = Copy("prefabs/model/" + config->model, at);
        if (!own) return nullptr;
        T* item = own->AddComponent<T>();
        Start(item, config, at);
        return item;
    }
    template <typename T = BaseItem>
    T* MakeShelf(std::shared_ptr<ItemData> config, glm::vec2 at, float width, float top) {
        engine::Node* own = Build(config->id, at, {width, top});
        AddPlatform(own->Find("Model"), width, top);
        T* item = own->AddComponent<T>();
        Start(item, config, at);
        return item;
    }
    static void AddPlatform(engine::Node* model, float width, float top);
    static engine::Node* AddAnchor(BaseItem* item, const std::string& name, glm::vec2 local);

    // --- time and fingers ---
    void Frames(int n);
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / FRAME))); }
    /// Picks the item up where it stands, carries it to `to` and holds it there for a while.
    TouchEventData Carry(BaseItem* item, glm::vec2 to);
    /// Carries the item to `to`, lets go and waits until it has settled.
    void Drop(BaseItem* item, glm::vec2 to);

    bool IsLive(const BaseItem* item) const;
    static float Z(const BaseItem* item) { return static_cast<float>(item->GetNode()->WorldZ()); }
    /// Takes the problems logged so far: true when one of them says `text`.
    static bool Logged(const std::string& text);
    /// The same, for a line of the game's own log, which a shipped game keeps quiet.
    static bool LoggedQuietly(const std::string& text);
    /// The state that the item keeps in its archive.
    static int PackedState(BaseItem* item);

    // --- the registry ---
    BaseItem* GetItem(uint32_t index) override;
    BaseItem* GetItemById(const std::string& itemId) override;
    BaseItem* GetItemByIdAndLayer(const std::string& itemId, int layer) override;
    BaseItem* GetItemByScriptType(int type) override;
    std::vector<BaseItem*> GetItemsByScriptType(int type) override;
    std::vector<BaseItem*> GetItemByType(int type) override;
    int GetMapId() override { return MAP_ID; }
    BaseItem* CreateItem(const std::string& itemId, glm::vec2 position, int layer) override;
    BaseItem* ChangeItem(BaseItem*, const std::string&) override { return nullptr; }
    bool RemoveItem(BaseItem* item, bool removeRelationship) override;
    bool RemoveItemByIndex(uint32_t index, bool removeRelationship) override;
    void AttachItemToLayer(BaseItem* item, int layer) override;
    void SetItemParent(BaseItem* item) override;
    void AddItem(BaseItem* item) override { items.Add(item); }
    void CanTouch(bool) override {}

    void OnRemoveItemEvent(const BaseEvent& evt);

    static constexpr int MAP_ID = 3;
    GameApp app;
    engine::Engine& engine;
    engine::PhysicsWorld* physics;
    engine::Node* sceneRoot;
    engine::Collider* floor;
    std::vector<std::shared_ptr<ItemData>> known;  // what CreateItem can make
    engine::HandleList<BaseItem> items;

    /// The item's node under the scene, with its "Model" and touch collider.
    engine::Node* Build(const std::string& name, glm::vec2 at, glm::vec2 size);
    /// A copy of a baked drawing under the scene, or null (with a test failure) when it cannot be loaded.
    engine::Node* Copy(const std::string& path, glm::vec2 at);
    /// A fresh record at `at`, then the item's Init, the registry and the depth tree.
    void Start(BaseItem* item, std::shared_ptr<ItemData> config, glm::vec2 at);
    void Start(BaseItem* item, std::shared_ptr<ItemArchiveData> record);

private:
    uint32_t nextIndex = 1001;
};
