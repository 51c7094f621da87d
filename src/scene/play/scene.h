#pragma once
#include <cstdint>
#include <string>

class SceneController;
class BaseItem;
struct MapData;

/// The play scene as the screen controller drives it: built for one map at a time and torn down on every screen
/// change, for the whole run.
class Scene {
public:
    static Scene& Get();

    void SetController(SceneController* controller);
    void Tick();
    void LateTick();

    /// Lifts every finger that is down, whether or not the engine still reports it.
    void ReleaseAllTouch();
    /// Archives the running map, if it holds any item.
    void SaveMapArchive();
    /// Drops the map, its items, the drawer, the sounds and the pooled effects.
    void ClearScene();
    /// Starts building a map; the curtain is told to lift when its last resource has loaded.
    void InitMap(const MapData& data);

    /// Keeps the drawer beside the camera; x in world units.
    void OnCameraChange(float cameraX);
    void ChangeBrush(const std::string& id);
    void OpenLamp(uint32_t index, float value);
    void CloseLamp(uint32_t index);
    void ChangeSunLight(float percent);
    void ChangeSunState(bool isSun);
    BaseItem* GetItem(uint32_t index) const;
    void RemoveItem(BaseItem* item, bool isDestroy);

    bool canTouch = false;     // touches reach the items
    bool isGameStart = false;  // a map is built and running
};
