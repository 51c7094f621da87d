/*
 * Slides the screen between its open and closed heights and swaps the content shown on it. Opening
 * and closing only set a target and the content type; LateTick does the moving, a step each frame.
 * ChangeType is the one place where content is taken down and built, and games and menu call it
 * too, even from inside a touch being forwarded to them. Touches reach the content only while the
 * state is Running, and moves and lifts only from the finger currently held.
 */
#include "operation/operation_displayer_item.h"

#include <algorithm>
#include <string>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"
#include "operation/game1_component.h"
#include "operation/game2_component.h"
#include "operation/game3_component.h"
#include "operation/game4_component.h"
#include "operation/game5_component.h"
#include "operation/game6_component.h"
#include "operation/game7_component.h"
#include "operation/main_component.h"

void OperationDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!model) return;
    model->SetLocalZ(MODEL_Z);
    main.Reset(model->Find(MENU_TEMPLATE));
    for (int k = 1; k <= GAME_COUNT; ++k)
        games[static_cast<size_t>(k - 1)].Reset(model->Find("Game" + std::to_string(k)));
    btnUp.Reset(model->Find(CLOSE_BUTTON));
}

// Before the first open or close both values are 0, so the model stays where it was placed. A full
// slide from 14.3 to 4.8 covers 9.5 units and takes 1.9 s.
void OperationDisplayerItem::LateTick() {
    BaseItem::LateTick();
    if (!model) return;
    float step = SPEED * engine::Time::Delta();
    if (curVal > targetVal) {
        // Clamped so the slide lands exactly on the target: from 4.85 with a step of 0.1 it gives
        // 4.8, not 4.75. Without that, the values would never compare equal and the model would
        // jitter around the target.
        curVal = std::max(curVal - step, targetVal);
        model->SetLocalPosition(glm::vec2(model->LocalPosition().x, curVal));
    } else if (curVal < targetVal) {
        curVal = std::min(curVal + step, targetVal);
        model->SetLocalPosition(glm::vec2(model->LocalPosition().x, curVal));
    } else {
        RemoveAudioPlayer();
    }
}

void OperationDisplayerItem::OpenDisplayer() {
    if (!model) return;
    // Starting from the model's real height lets a slide be reversed halfway without a jump.
    curVal = model->LocalPosition().y;
    targetVal = MIN_Y;
    state = State::Running;
    ChangeType(Type::Main);
}

void OperationDisplayerItem::CloseDisplayer() {
    if (!model) return;
    curVal = model->LocalPosition().y;
    targetVal = MAX_Y;
    state = State::Closing;
    // The content goes before the slide begins, so the screen travels up empty.
    ChangeType(Type::None);
}

void OperationDisplayerItem::SetRunningState() {
    if (!model) return;
    // At rest there: a slide still under way would otherwise carry it off again.
    curVal = targetVal = MIN_Y;
    model->SetLocalPosition(glm::vec2(model->LocalPosition().x, MIN_Y));
    state = State::Running;
    ChangeType(Type::Main);
}

int OperationDisplayerItem::GameNumber(Type val) {
    // Relies on the games following Main in order in the enum: Game3 is 4, less 1 for Main, so 3.
    // None gives -1 and Main gives 0, and both come back as 0.
    int number = static_cast<int>(val) - static_cast<int>(Type::Main);
    return number >= 1 && number <= GAME_COUNT ? number : 0;
}

OperationDisplayerItem::Type OperationDisplayerItem::GameType(int number) {
    // The reverse of GameNumber; a number outside 1 to 8 gives None, which shows no content.
    return number >= 1 && number <= GAME_COUNT ? static_cast<Type>(static_cast<int>(Type::Main) + number) : Type::None;
}

OperationComponent* OperationDisplayerItem::MakeBehaviour(Type val, engine::Node& copy) const {
    switch (val) {
        case Type::Main:
            return copy.AddComponent<MainComponent>();
        case Type::Game1:
            return copy.AddComponent<Game1Component>();
        case Type::Game2:
            return copy.AddComponent<Game2Component>();
        case Type::Game3:
            return copy.AddComponent<Game3Component>();
        case Type::Game4:
            return copy.AddComponent<Game4Component>();
        case Type::Game5:
            return copy.AddComponent<Game5Component>();
        case Type::Game6:
            return copy.AddComponent<Game6Component>();
        case Type::Game7:
            return copy.AddComponent<Game7Component>();
        case Type::Game8:
            return copy.AddComponent<Game8Component>();
        case Type::None:
            break;
    }
    return nullptr;
}

void OperationDisplayerItem::ChangeType(Type val) {
    // Asking for the type already shown changes nothing, so a game in progress isn't restarted.
    if (val == type) return;
    type = val;
    // The finger that caused the change doesn't carry over to the new content. After a tap on a
    // menu picture, its remaining moves and its lift go unheard, and the game starts with the next
    // touch down.
    heldFinger = nullptr;
    if (engine::Node* old = selectObj.Get()) {
        // Out of sight and out of reach at once; its behaviour gives back what it started when it goes.
        old->SetActive(false);
        old->Destroy();
    }
    selectObj.Reset();
    selectScript.Reset();
    engine::Node* content = nullptr;
    if (val == Type::Main) {
        content = main.Get();
    } else if (int number = GameNumber(val)) {
        content = games[static_cast<size_t>(number - 1)].Get();
    }
    if (!content || !model) return;
    // The template itself is never played, so each showing begins from its untouched state.
    engine::Node* copy = content->Clone(model.Get());
    copy->SetLocalPosition(content->LocalPosition());
    copy->SetLocalScale(content->LocalScale());
    copy->SetActive(true);
    OperationComponent* behaviour = MakeBehaviour(val, *copy);
    selectObj.Reset(copy);
    selectScript.Reset(behaviour);
    if (behaviour) behaviour->displayer.Reset(this);
}

void OperationDisplayerItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    if (state != State::Running) return;
    // Set before forwarding, because the content's TouchDown may call ChangeType, which clears it
    // again.
    heldFinger = &touch;
    // Looks through all the hits and not just the first, so the close button works even with
    // content lying over it. It is tested before the content gets the touch.
    for (const engine::RaycastHit& hit : engine::PhysicsWorld::Raycast(
             touch.curPos, glm::vec2(0.0f), TouchEventData::CAST_DISTANCE, engine::LayerBit(LayerConst::DEFAULT))) {
        if (hit.collider && btnUp && hit.collider->GetNode() == btnUp.Get()) {
            CloseDisplayer();
            AudioManager::Instance().PlaySound(AudioConst::BTN_1);
            return;
        }
    }
    if (OperationComponent* shown = selectScript.Get()) shown->TouchDown(touch);
}

void OperationDisplayerItem::TouchMove(TouchEventData& touch) {
    BaseItem::TouchMove(touch);
    if (!IsHeldFinger(touch)) return;
    if (OperationComponent* shown = selectScript.Get()) shown->TouchMove(touch);
}

void OperationDisplayerItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    if (!IsHeldFinger(touch)) return;
    // Cleared first, so HoldsFinger is already false while the content handles the lift.
    heldFinger = nullptr;
    if (OperationComponent* shown = selectScript.Get()) shown->TouchUp(touch);
}
