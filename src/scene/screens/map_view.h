#pragma once
#include "scene/screens/base_view.h"

class SceneController;

/// The town map, from which the player picks a place.
class MapView : public BaseView {
public:
    static constexpr const char* PATH = "prefabs/ui/scene/mapview";
    static constexpr const char* NAME = "MapView";

    explicit MapView(SceneController& controller) : BaseView(PATH, NAME), clr(controller) {}

private:
    SceneController& clr;
};
