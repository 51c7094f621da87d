#pragma once
#include "engine/object.h"
#include "scene/screens/base_view.h"

class ScreenChanger;

/// The screen over a play place: a round back button to the town map, and a cover that blocks the buttons while
/// a vehicle carries the player to another place.
class GameView : public BaseView {
public:
    static constexpr const char* PATH = "prefabs/ui/scene/gameview";
    static constexpr const char* NAME = "GameView";
    static constexpr float MIN_SCALE = 1.0f;
    static constexpr float MAX_SCALE = 1.25f;  // of the back button while it is held

    explicit GameView(ScreenChanger& controller);
    void OnLoaded() override;
    /// Shows or hides the cover; nothing before the screen has loaded.
    void SetMaskActive(bool active);
    bool MaskActive() const;

private:
    ScreenChanger& clr;
    engine::Handle<engine::Node> mask;
};
