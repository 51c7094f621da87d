#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/task.h"
#include "engine/ui/ui_rect.h"
#include "scene/screens/base_view.h"

namespace engine {
class Node;
class UIImage;
class UIScrollView;
}  // namespace engine
class AudioPlayer;
class ButtonObject;
class ScreenChanger;

/// The town map: a wide picture of the town that scrolls sideways, with a place button for each storey of the
/// hospital and for the park, a back button to the title, a street lamp that stays as it was left, and a button
/// that, held until its ring is full, wipes every stored place. It shows day or night by the device's clock, and
/// its decorations move about (`src/scene/townmap/`).
class MapView : public BaseView {
public:
    static constexpr const char* PATH = "prefabs/ui/scene/mapview";
    static constexpr const char* NAME = "MapView";
    // A first visit opens on the middle of the town, or as near it as shows every storey of the hospital whole.
    static constexpr float START_SCROLL_X = 0.5f;
    // The scroll limits, per unit of the screen's width over its height: how far the map may be pulled past its ends.
    static constexpr float LEFT_BOARD_PER_ASPECT = -0.05f;
    static constexpr float RIGHT_BOARD_PER_ASPECT = 0.106f;
    static constexpr int DAY_FIRST_HOUR = 7;   // 07:00 is day
    static constexpr int DAY_LAST_HOUR = 18;   // 18:59 still is; 19:00 is night
    static constexpr float REST_SCALE = 1.0f;  // of every button when let go
    static constexpr float BTN_RESET_MIN_SCALE = REST_SCALE;
    static constexpr float BTN_RESET_MAX_SCALE = 1.25f;
    static constexpr float RESET_GROWTH = 1.2f;        // of the button's scale, once the town is wiped
    static constexpr float RESET_GROWTH_SPEED = 2.0f;  // of its scale, per second
    static constexpr float FILL_SPIN = 360.0f;         // degrees a second of the icon while the ring fills
    static constexpr float UNFILL_SPEED = 2.0f;        // of the ring, per second, as it empties
    static constexpr float UNFILL_SPIN = 720.0f;       // degrees a second back while it empties
    static constexpr float BACK_SPIN_SECONDS = 2.0f;   // the icon's turn back after a wipe, one turn a second
    static constexpr float BACK_SPIN = -360.0f;        // degrees a second
    static constexpr float PAUSE_BEFORE_SPIN = 0.1f;   // seconds
    static constexpr float FLASH_SECONDS = 1.0f;       // of the white flash rising, and again of it falling
    static constexpr float FLASH_HOLD = 0.2f;          // seconds at full white
    static constexpr float PLACE_ZOOM_X = 1.01f;       // of a place button while pressed: a little wider and lower
    static constexpr float PLACE_ZOOM_Y = 0.95f;
    static constexpr float BACK_ZOOM = 1.25f;

    explicit MapView(ScreenChanger& controller);
    ~MapView() override;

    /// Keeps the scroll position for the next visit, then closes for good.
    void Destroy() override;
    void OnLoaded() override;

    /// Day or night colours, and the sun or the moon.
    void IsSunVisibled(bool day);
    bool IsSun() const { return isSun; }
    float LeftBoard() const { return leftBorad; }
    float RightBoard() const { return rightBoard; }
    engine::UIScrollView* ScrollRect() const { return scrollRect.Get(); }
    bool IsInBtnResetArea() const { return isInBtnResetArea; }

private:
    void SetUpScrollView();
    void CollectPicture();
    void SetUpPlaceButtons();
    void SetUpDecorations();
    void SetUpResetButton();
    void SetUpLampSwitch();
    void SetUpBackButton();
    /// Where a first visit opens.
    float FirstScrollX();
    /// The place buttons of the hospital's storeys together, in screen pixels; none before the screen is laid out.
    std::optional<engine::UIBox> StoreysOnScreen() const;
    void OnScrollChanged(glm::vec2 position);
    void OnPlaceClicked(engine::Node* image);
    void OnResetDown();
    void OnResetUp();
    void ExitBtnReset();
    /// Starts a task that stops when another of its kind starts.
    void StartZoom(bool in);
    void StartFill(bool fill);
    engine::Task BtnResetZoom(bool in, unsigned run);
    engine::Task BtnResetFill(unsigned run);
    engine::Task BtnResetUnfill(unsigned run);
    engine::Task AfterReset();
    engine::Task SuccessFlash();
    engine::Node* Area() const { return scrollArea.Get(); }

    ScreenChanger& clr;
    engine::Handle<engine::UIScrollView> scrollRect;
    engine::Handle<engine::Node> scrollArea;
    std::vector<engine::Handle<ButtonObject>> btns;
    engine::Handle<engine::UIImage> mask;
    engine::Handle<engine::UIImage> sky;
    engine::Handle<engine::UIImage> water;
    float leftBorad = 0.0f;
    float rightBoard = 1.0f;
    engine::Handle<engine::Node> btnReset;
    engine::Handle<engine::Node> btnResetIcon;
    engine::Handle<engine::UIImage> btnResetBG;
    bool isInBtnResetArea = false;
    bool isBtnResetAnimPlaying = false;
    bool isBtnResetFillAnimPlaying = false;
    // The latest start of each kind of task; an older one stops when it sees a newer.
    unsigned zoomRun = 0;
    unsigned fillRun = 0;
    float rotateTime = 0.0f;
    bool isSun = true;
    std::vector<engine::Handle<engine::Node>> tower1s;  // shown by day
    std::vector<engine::Handle<engine::Node>> tower2s;  // shown by night
    std::vector<engine::Handle<engine::UIImage>> shadows;
    std::vector<engine::Handle<engine::UIImage>> topLines;
    std::vector<engine::Handle<engine::UIImage>> lines;
    engine::Handle<engine::UIImage> light1;
    engine::Handle<engine::UIImage> light2;
    engine::Handle<AudioPlayer> resetAudioPlayer;  // made on the first press; the audio manager owns it
    // What the canvas's listeners reach this screen through; it reads null once the screen is gone.
    std::shared_ptr<MapView*> life;
};
