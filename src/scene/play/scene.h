#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/scene_model.h"
#include "engine/input.h"
#include "engine/object.h"
#include "framework/singleton.h"
#include "items/item_registry.h"
#include "items/touch_event_data.h"
#include "scene/play/camera_motion.h"
#include "scene/play/map_records.h"
#include "scene/play/model_queue.h"
#include "scene/play/placeholder_reader.h"
#include "scene/play/touch_slot.h"

namespace engine {
class Node;
}
class BaseEvent;
class BaseItem;
class Map;
class ResourceLoader;
class ScreenChanger;
class StorageBox;

/// The play scene: builds one of the six maps from its template or its archive, keeps its live items, routes the
/// fingers to them, moves the camera and the drawer, sums the lamps' light and lands the elevator's and the
/// ambulance's riders. One instance lives for the whole run and serves every visit; the map, the drawer and the items
/// are made anew for each visit and destroyed at its end. Its concerns live in one file each: scene_build.cpp,
/// scene_registry.cpp, scene_touch.cpp, scene_camera.cpp and scene_save.cpp.
class Scene : public Singleton<Scene>, public ItemRegistry {
public:
    static constexpr int TOUCH_SLOTS = 12;  // finger ids 0 to 11

    enum class StorageBoxMoveType { Static = 0, Follow = 1, Elastic = 2 };
    enum class StorageBoxCameraMoveType { Static = 0, MoveRight = 1, MoveLeft = 2 };

    static Scene& Get() { return Instance(); }

    // --- as the controller drives it (scene_build.cpp, scene_save.cpp) ---
    void SetController(ScreenChanger* controller) { clr = controller; }
    /// Starts building a map; the curtain is told to lift once the last resource has loaded. A template, model or
    /// effect that cannot be loaded ends the build on the town map, every record kept.
    void InitMap(const MapData& data);
    /// Archives the running map when it holds any item. Play goes on as if nothing happened: nothing is taken off
    /// anything, even what the archive keeps in the map apart from its character.
    void SaveMapArchive();
    /// Drops the map, its items, the drawer, the sounds and the pooled effects; every finger is let go first.
    void ClearScene();
    void StopGame() { isGameStart = false; }

    // --- each frame (scene_touch.cpp, scene_camera.cpp) ---
    void Tick();
    void LateTick();
    /// Lets go of every finger that holds a slot as a cancelled touch, whether or not the engine still reports it.
    void ReleaseAllTouch();
    void UniformMoveCamera(int fingerId);

    // --- the whole map (scene_camera.cpp) ---
    void OnCameraChange(float cameraX);
    void OpenLamp(uint32_t index, float val);
    void CloseLamp(uint32_t index);
    void ChangeLight(float val);
    void ResetLight();
    void ChangeSunLight(float percent);
    void ChangeSunState(bool isSun);
    void ChangeBrush(const std::string& id);

    // --- the item registry (scene_registry.cpp) ---
    BaseItem* GetItem(uint32_t index) override;
    BaseItem* GetItemById(const std::string& itemId) override;
    BaseItem* GetItemByIdAndLayer(const std::string& itemId, int layer) override;
    BaseItem* GetItemByScriptType(int type) override;
    std::vector<BaseItem*> GetItemsByScriptType(int type) override;
    std::vector<BaseItem*> GetItemByType(int type) override;
    int GetMapId() override;
    BaseItem* CreateItem(const std::string& itemId, glm::vec2 position, int layer) override;
    BaseItem* ChangeItem(BaseItem* item, const std::string& itemId) override;
    bool RemoveItem(BaseItem* item, bool removeRelationship) override;
    bool RemoveItemByIndex(uint32_t index, bool removeRelationship) override;
    void AttachItemToLayer(BaseItem* item, int layer) override;
    void SetItemParent(BaseItem* item) override;
    void AddItem(BaseItem* item) override;
    /// Blocking touches lets go of every finger first.
    void CanTouch(bool val) override;

    /// Builds one item from its record, its kind chosen by the item factory; null when its model was not loaded with
    /// the map.
    BaseItem* InitItem(std::shared_ptr<ItemArchiveData> archiveData, bool isChange);

    std::vector<BaseItem*> Items() const { return items.Snapshot(); }
    StorageBox* Drawer() const { return storageBox.get(); }
    const TouchSlot& Slot(int fingerId) const { return touchEvtDatas[static_cast<size_t>(fingerId)]; }
    int CameraOwner() const { return clrCameraTouchId; }
    const CameraMotion& Camera() const { return cameraMotion; }
    float LampLight() const { return lampLight; }

    bool canTouch = false;     // touches reach the items
    bool isGameStart = false;  // a map is built and running
    bool isSBOpen = false;

private:
    friend class Singleton<Scene>;
    Scene();
    ~Scene() override;

    // --- build (scene_build.cpp) ---
    void InitData();
    void OnMapLoaded(const BaseEvent& evt);
    void OnCharacterResourcesLoaded(const BaseEvent& evt);
    void OnCharacterResourcesMissing(const BaseEvent& evt);
    void OnStorageBoxLoaded(const BaseEvent& evt);
    void OnMapReady();
    /// Reads a template's placeholders into this build's records, queuing their models.
    PlaceholderReader Reader();
    void LoadModel();
    void LoadAmbulanceTemplate();
    void OnAmbulanceTemplateLoaded(const BaseEvent& evt);
    void StartLoadResources();
    void OnModelLoaded(const BaseEvent& evt);
    void LoadResources();
    void OnEffectLoaded(const BaseEvent& evt);
    void OnLoadError(const BaseEvent& evt);
    /// Ends a build that cannot finish: every record handed back, the town map shown.
    void FailBuild();
    void InitItems();
    void AttachChildNode();
    void SettleItems();
    void LandRiders();
    void UnbindBuildEvents();

    // --- touch (scene_touch.cpp) ---
    void TouchDown(const engine::Touch& touch);
    void TouchMove(const engine::Touch& touch);
    void TouchUp(const engine::Touch& touch, bool cancelled);
    void TouchDownItemCheck(TouchSlot& slot);
    void TouchDownCameraCheck(TouchSlot& slot);
    void TouchUpStorageBoxCheck(TouchSlot& slot);
    void EdgeScroll(TouchSlot& slot, glm::vec2 screen);
    /// Lets the finger go at its last reported place, or where it was last seen when the engine lost it.
    void ReleaseSlot(int fingerId, std::optional<glm::vec2> screen, bool cancelled);
    glm::vec2 ToWorld(glm::vec2 screen) const;

    // --- camera and drawer motion (scene_camera.cpp) ---
    void MoveStorageBox(float seconds);
    void MoveCamera(float seconds);
    void OpenStorageBox(bool open);

    ScreenChanger* clr = nullptr;
    std::unique_ptr<Map> map;
    std::unique_ptr<StorageBox> storageBox;
    SceneModel& model;
    MapData mapData;
    engine::HandleList<BaseItem> items;  // build order
    ModelQueue models;
    std::vector<std::shared_ptr<ResourceLoader>> effectLoaders;
    std::shared_ptr<ResourceLoader> ambulanceLoader;
    int needLoadResNum = 0;
    MapVehicles vehicles;
    std::vector<std::shared_ptr<ItemArchiveData>> joinedDrawerRecords;  // given back if the build fails
    bool buildFailed = false;

    float lampLight = 0.0f;
    float sunPercent = 0.0f;
    std::map<uint32_t, float> openLamps;

    CameraMotion cameraMotion;
    float cameraMoveMinArea = 0.0f, cameraMoveMaxArea = 0.0f;  // screen pixels
    int clrCameraTouchId = -1;

    StorageBoxCameraMoveType sbCameraMoveType = StorageBoxCameraMoveType::Static;
    StorageBoxMoveType sbMoveType = StorageBoxMoveType::Static;
    float targetSBY = 0.0f;
    int clrStorageBoxTouchId = -1;

    std::array<TouchSlot, TOUCH_SLOTS> touchEvtDatas;
};
