#pragma once
#include <memory>

#include "engine/object.h"
#include "framework/events/event_object.h"

namespace engine {
class Node;
}
class BaseEvent;
class ResourceLoader;

/// The copy of one play map's template and its layer roots. Loaded anew for every visit and destroyed at teardown;
/// fires "load.load_complete" on itself once the copy is made, or "load.load_error" when the template is missing or
/// lacks a part that the build needs.
class Map : public EventObject {
public:
    Map() : EventObject("Map") {}
    ~Map() override;

    /// Loads "prefabs/map/map" followed by the map id.
    void Init() override;
    /// Destroys the template copy if there is one, and forgets it.
    void ClearMap();

    int mapId = 0;
    engine::Handle<engine::Node> map;
    engine::Handle<engine::Node> sceneLayer, sceneLayerItem, sceneLayerAudio, sceneLyaerFront;
    engine::Handle<engine::Node> distLayer, distLayerItem, groundTrans;
    float sceneLayerBorder = 0.0f;  // the right scroll limit, world x

private:
    void OnLoaded(const BaseEvent& evt);
    void OnLoadError(const BaseEvent& evt);
    void Fail();

    std::shared_ptr<ResourceLoader> loader;
};
