#pragma once
#include <array>

#include "engine/object.h"
#include "items/base_item.h"

class OperationComponent;

/// The operating display: a screen that hangs above the theatre, out of view, and slides down when a patient is laid
/// on the operating bed. It shows the game menu or one game at a time, each a fresh copy of one of its nine content
/// templates with the game's behaviour attached, and hands the game the touches of the finger that last went down on
/// it. Its close button, or the patient leaving the bed, sends it up again. Nothing of it is archived.
class OperationDisplayerItem : public BaseItem {
public:
    enum class State { Closing = 0, Running = 1 };
    enum class Type { None = 0, Main = 1, Game1, Game2, Game3, Game4, Game5, Game6, Game7, Game8 };

    static constexpr int GAME_COUNT = 8;
    static constexpr const char* MENU_TEMPLATE = "Main";
    static constexpr const char* CLOSE_BUTTON = "BtnUp";

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;

    /// Slides down from where it is and shows the menu.
    void OpenDisplayer();
    /// Slides up from where it is; the content goes at once.
    void CloseDisplayer();
    /// Open at once, showing the menu: a patient restored lying on the bed.
    void SetRunningState();
    /// Shows other content; the content already shown is kept as it is.
    void ChangeType(Type val);

    State GetState() const { return state; }
    Type GetType() const { return type; }
    OperationComponent* Shown() const { return selectScript.Get(); }
    /// Whether a finger is playing the shown content.
    bool HoldsFinger() const { return heldFinger != nullptr; }
    /// The game number (1 to 8) of a type, or 0 for the menu and nothing.
    static int GameNumber(Type val);
    static Type GameType(int number);

private:
    static constexpr float SPEED = 5.0f;   // model units per second
    static constexpr float MIN_Y = 4.8f;   // the model's local y when open, in view
    static constexpr float MAX_Y = 14.3f;  // when closed, out of view
    // The screen hangs in front of every item of the place, the people too, so that it is seen and touched first;
    // the drawer (at -1) and whatever a finger drags (at -5) stay in front of it.
    static constexpr double MODEL_Z = -0.5;

    OperationComponent* MakeBehaviour(Type val, engine::Node& copy) const;
    bool IsHeldFinger(const TouchEventData& touch) const { return heldFinger == &touch; }

    State state = State::Closing;
    Type type = Type::None;
    float curVal = 0, targetVal = 0;  // the model's local y now and where it slides to; equal at rest
    engine::Handle<engine::Node> main;
    std::array<engine::Handle<engine::Node>, GAME_COUNT> games;
    engine::Handle<engine::Node> btnUp;
    engine::Handle<engine::Node> selectObj;
    engine::Handle<OperationComponent> selectScript;
    // The scene hands each finger one record for the whole of its touch, so the record names the finger. Only the
    // finger that went down last on the display plays the game: a second finger takes over, and the first one's
    // later moves and lifting are not heard.
    const TouchEventData* heldFinger = nullptr;
};
