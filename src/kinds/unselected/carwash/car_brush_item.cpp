/*
 * Runs the brush arch from two variables: the state a tap asks for, and the movement still under
 * way. QuicklyTouch changes the state at once and starts a movement. LateTick then carries it out
 * frame by frame, lifting or sinking the brushes and turning their balls. SetState skips the
 * movement and puts the brushes straight into the pose of a state, which is how Init restores a
 * stored one.
 */
#include "kinds/unselected/carwash/car_brush_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/layer_const.h"
#include "items/parts/anchored_effect.h"
#include "items/parts/item_making.h"
#include "items/parts/needed_part.h"

namespace {

constexpr const char* BRUSH = "Brush";
constexpr glm::vec2 UP_OFFSET{-0.34f, 2.57f};  // the touch box round the raised arch
constexpr glm::vec2 UP_SIZE{5.89f, 4.8f};
constexpr glm::vec2 DOWN_OFFSET{-0.34f, 0.57f};  // the touch box round the rail alone
constexpr glm::vec2 DOWN_SIZE{5.89f, 0.81f};
constexpr glm::vec2 WASH_OFFSET{-0.34f, 2.65f};  // the space under the arch where cars are washed
constexpr glm::vec2 WASH_SIZE{5.325f, 4.29f};
constexpr glm::vec3 SPARKLE_OFFSET{0.0f, 1.5f, -0.0004f};  // the sparkle over a washed car
constexpr float FULL_TURN = 360.0f;

}  // namespace

void CarBrushItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (model) {
        for (engine::Node* brush : model->Children()) {
            if (brush->Name() != BRUSH) continue;
            const auto& parts = brush->Children();
            for (size_t i = parts.size(); i-- > 0;) {
                // Depth goes by child index, whatever the order of the visit: child 0 gets -1
                // step, child 2 gets -3 steps.
                parts[i]->SetLocalZ(-static_cast<double>(i + 1) * PART_DEPTH);
                balls.emplace_back(parts[i]);
            }
            // Lifts the whole brush one step more than it has parts. With three parts the brush
            // stands at 4 steps, and its parts at -1 to -3 end up at 3 to 1, still above zero, if
            // nothing is scaled.
            brush->SetLocalZ(static_cast<double>(parts.size() + 1) * PART_DEPTH);
            brushes.emplace_back(brush);
        }
    }
    if (brushes.empty()) NeededPart(*this, model.Get(), BRUSH);
    int stored = Archive().state;
    // A stored number outside the enum, such as 3 or -1, falls back to Down, as the switch in
    // QuicklyTouch has no case for it.
    state = stored >= 0 && stored <= static_cast<int>(State::UpRoll) ? static_cast<State>(stored) : State::Down;
    SetState(state);
}

void CarBrushItem::SetState(State val) {
    state = val;
    // An arch restored as rolling gets its foam here, but its speed starts at 0 and builds up in
    // LateTick.
    if (state == State::UpRoll) PlayBubbleEffect();
    SetBrushesUp(state != State::Down);
}

// Moves brushes and touch box together in one step. LateTick calls it at the end of sinking, so
// the box keeps its raised size until the brushes are down.
void CarBrushItem::SetBrushesUp(bool up) {
    curY = up ? UP_Y : DOWN_Y;
    SetBrushY(curY);
    if (engine::Collider* box = coll.Get()) {
        box->offset = up ? UP_OFFSET : DOWN_OFFSET;
        box->size = up ? UP_SIZE : DOWN_SIZE;
    }
}

void CarBrushItem::SetBrushY(float y) {
    for (const auto& handle : brushes)
        if (engine::Node* brush = handle.Get()) brush->SetLocalPosition(glm::vec2(brush->LocalPosition().x, y));
}

void CarBrushItem::PlayBubbleEffect() {
    const ItemData* config = itemData();
    if (!config || config->dragEfc.empty()) return;
    if (!bubbleEfc.Get()) bubbleEfc.Make(NeededPart(*this, model.Get(), "Efc"), config->dragEfc, FOAM_DEPTH);
    SetEffectLoop(bubbleEfc.Get(), true);
}

void CarBrushItem::StopBubbleEffect() {
    SetEffectLoop(bubbleEfc.Get(), false);
}

void CarBrushItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A tap during a rise or a sink is dropped, so a movement runs to its end before the next one
    // starts.
    if (animState != Anim::Static) return;
    switch (state) {
        case State::Down:
            animState = Anim::Up;
            state = State::UpStatic;
            curY = DOWN_Y;
            // The box takes its raised size at once, while the brushes still need about a second:
            // 4.2 units at 4 units a second.
            if (engine::Collider* box = coll.Get()) box->offset = UP_OFFSET, box->size = UP_SIZE;
            PlayAudio(AudioConst::CAR_BRUSH_1, false);
            break;
        case State::UpStatic:
            SetState(State::UpRoll);
            PlayAudio(AudioConst::CAR_BRUSH_2, true);
            break;
        case State::UpRoll:
            // The speed and the rolling sound are left alone here. LateTick uses the remaining
            // speed for the run-down and ends the sound when it reaches zero.
            animState = Anim::Down;
            state = State::Down;
            curY = UP_Y;
            StopBubbleEffect();
            break;
    }
}

void CarBrushItem::LateTick() {
    float dt = engine::Time::Delta();
    bool moving = animState != Anim::Static;
    bool turning = false;
    if (state == State::UpRoll) {
        // From rest the full 180 degrees a second is reached after two seconds.
        speed = std::min(speed + ACCELERATION * dt, MAX_SPEED);
        turning = true;
    }
    if (animState == Anim::Down) {
        // A tap after one second of rolling finds a speed of 90, so the brushes turn for one more
        // second before they start to sink.
        if (speed > 0) {  // the rolling runs down before the brushes sink
            speed -= ACCELERATION * dt;
            if (speed <= 0) {
                speed = 0;
                RemoveAudioPlayer();
            }
            turning = true;
        } else {
            curY = std::max(curY - LIFT_SPEED * dt, DOWN_Y);
            if (curY <= DOWN_Y) {
                animState = Anim::Static;
                SetBrushesUp(false);
                // Runs once per descent, as the movement has just been set to Static.
                CheckCarIsClean();
            }
        }
    } else if (animState == Anim::Up) {
        curY = std::min(curY + LIFT_SPEED * dt, UP_Y);
        if (curY >= UP_Y) animState = Anim::Static;
    }
    // The flag was read before the step above, so the frame that ends the rise still writes the
    // final height to the brushes.
    if (moving) SetBrushY(curY);
    if (!turning) return;
    // Wraps the angle below a full turn, so 359 plus 3 becomes 2 and the sum cannot grow without
    // end.
    ballAngle = std::fmod(ballAngle + dt * speed, FULL_TURN);
    for (const auto& handle : balls)
        if (engine::Node* ball = handle.Get()) ball->SetRotation(ballAngle);
}

void CarBrushItem::CheckCarIsClean() {
    glm::vec2 centre = glm::vec2(GetNode()->Position()) + WASH_OFFSET;
    for (engine::Collider* hit :
         engine::PhysicsWorld::OverlapBox(centre, WASH_SIZE, 0.0f, engine::LayerBit(LayerConst::ITEM))) {
        // Searching upwards from the collider's node lets a collider on a car's part stand for the
        // car itself.
        auto* car = hit->GetNode() ? hit->GetNode()->GetComponentInParent<BaseItem>() : nullptr;
        if (!car || car == this || car->ScriptType() != ItemScriptTypeConst::CAR) continue;
        AudioManager::Instance().PlaySound(AudioConst::BLINK);
        ItemMaking::Sparkle(car->GetNode()->Position() + SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
    }
}

void CarBrushItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // Saves the state asked for and not the movement: an arch saved while rising is stored as
    // UpStatic and comes back fully raised.
    if (state != State::Down) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
