/*
 * Takes an ingredient through three timed stages, with timer as the share of the current stage
 * that is done. AttachItem starts the run through StartRunning, and LateTick then drives it: stage
 * 0 drains the bottle into the tube, stage 1 fades the ingredient and ends in Deliver, which swaps
 * it for its medicine, and stage 2 brings the bottle, bars and pointers back. anim stays Running
 * until stage 2 is over; until then CanPlaceItem refuses items and a tap leaves the liquid's
 * colour alone.
 */
#include "kinds/hospital/lab/medicine_machine_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/game_const.h"
#include "framework/consts/place_type_const.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"
#include "items/touch_event_data.h"

namespace {

// The saved state is an index into this table, so reordering it would change the colour of
// machines already saved.
constexpr Color32 COLORS[MedicineMachineItem::COLOR_COUNT] = {{227, 81, 82, 255},   {255, 151, 57, 255},
                                                              {197, 176, 255, 255}, {45, 170, 173, 255},
                                                              {255, 223, 87, 255},  {82, 220, 180, 255}};
constexpr float SHAKE = 0.02f;                 // units either way, every frame of a run
constexpr float FILL_SECONDS = 1.0f;           // stage 0: the bottle empties into the tube
constexpr float PROCESS_SECONDS = 3.0f;        // stage 1: the ingredient fades away
constexpr float RESET_SECONDS = 1.0f;          // stage 2: the bottle fills up again
constexpr float BAR_SPEED = 0.5f;              // level per second
constexpr float POINTER_SPEED = 90.0f;         // degrees per second while processing
constexpr float POINTER_SETTLE_SPEED = 40.0f;  // degrees per second back to rest
constexpr float DRAG_EFFECT_Z = -0.0004f;
constexpr glm::vec3 PUFF_OFFSET{0.0f, -0.2f, -0.002f};
constexpr glm::vec3 SPARKLE_OFFSET{0.0f, -0.5f, -0.002f};

engine::Color Tint(Color32 c) {
    return c.Tint();
}

}  // namespace

void MedicineMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    bottle.Find(model.Get(), "Bottle");
    bottleWater.Find(model.Get(), "Bottle/WaterFill");
    tubeWater.Find(model.Get(), "Tube/WaterFill");
    redWater.Find(model.Get(), "RedBar/WaterFill");
    blueWater.Find(model.Get(), "BlueBar/WaterFill");
    bottleWater.SetFill(1);
    SetTubeFill(0);
    redWater.SetFill(BAR_NORMAL_FILL);
    blueWater.SetFill(BAR_NORMAL_FILL);
    pointer1.Find(model.Get(), "ClockA/Pointer");
    pointer2.Find(model.Get(), "ClockB/Pointer");
    readout.Find(model.Get(), "Front/Num", DigitReadout::MAX_DIGITS);
    SetNumber(MIN_NUM);
    // Taken once, before any shaking, since Shake places the model around this point and Deliver
    // puts it back there.
    if (model) modelOriginal = glm::vec2(model->LocalPosition());
    SetColor(Archive().state);
}

void MedicineMachineItem::SetColor(int index) {
    // An index outside the table, such as one from saved data, falls back to the first colour
    // instead of reading past the end.
    colorIndex = index < 0 || index >= COLOR_COUNT ? 0 : index;
    for (const FillSprite* liquid : {&bottleWater, &tubeWater})
        if (engine::SpriteRenderer* renderer = liquid->Renderer()) renderer->color = Tint(COLORS[colorIndex]);
}

void MedicineMachineItem::SetNumber(int val) {
    readings.SetAll(val);
    readout.Show(readings.Value(0));
}

void MedicineMachineItem::SetTubeFill(float level) {
    tubeFillAmount = std::clamp(level, 0.0f, 1.0f);
    // Maps 0..1 onto the part of the tube above its constant rest: level 0 shows 0.45, 0.5 shows
    // 0.725 and 1 shows 1.
    tubeWater.SetFill(tubeFillAmount * (1 - TUBE_NORMAL_FILL) + TUBE_NORMAL_FILL);
}

void MedicineMachineItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    if (!bottle.IsPressedAt(touch.curPos)) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    if (anim == Anim::Static) SetColor((colorIndex + 1) % COLOR_COUNT);
}

bool MedicineMachineItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    // The base class may refuse the item, so the run starts only after a successful attach; other
    // place types are attached without starting one.
    if (item->itemData() && item->itemData()->placeType == PlaceTypeConst::ELEMENT) StartRunning(item);
    return true;
}

bool MedicineMachineItem::CanPlaceItem(BaseItem* item) {
    // This also holds through stage 2, when the ingredient is already dealt with but the bottle is
    // still filling.
    return anim == Anim::Static && BaseItem::CanPlaceItem(item);
}

void MedicineMachineItem::StartRunning(BaseItem* item) {
    if (anim != Anim::Static) return;
    PlayDragEffect(DRAG_EFFECT_Z);
    anim = Anim::Running;
    timer = 0;
    stage = 0;
    targetItem.Reset(item);
    item->SetAllCollidersEnabled(false);
    bottleWater.SetFill(1);
    SetTubeFill(TUBE_NORMAL_FILL);
    redWater.SetFill(BAR_NORMAL_FILL);
    blueWater.SetFill(BAR_NORMAL_FILL);
    // The two pointers set off in opposite directions, so the bars they work part at first: blue
    // falls while red rises. Their swing timers stand still until stage 1, where Process ticks
    // them.
    pointer1.Start(false);
    pointer2.Start(true);
    SetNumber(engine::Random::Int(MIN_NUM, MAX_NUM - 1));
    PlayAudio(AudioConst::MEDICINE_MACHINE_1, true);
}

void MedicineMachineItem::LateTick() {
    BaseItem::LateTick();
    if (anim != Anim::Running) return;
    float dt = engine::Time::Delta();
    // Stage 2 is left out because Deliver has just put the model back on its rest point and the
    // readout back to MIN_NUM.
    if (stage < 2) {
        Shake();
        if (readings.Step(dt)) readout.Show(readings.Value(0));
    }
    switch (stage) {
        case 0:
            timer = std::min(timer + dt / FILL_SECONDS, 1.0f);
            bottleWater.SetFill(1 - timer);
            SetTubeFill(timer);
            if (timer >= 1) {
                // timer is a share of one stage, so it must return to 0 before the next stage
                // starts counting.
                timer = 0;
                stage = 1;
            }
            break;
        case 1:
            Process(dt);
            break;
        default:
            Reset(dt);
            break;
    }
}

void MedicineMachineItem::Shake() {
    if (!model) return;
    model->SetLocalPosition(glm::vec2(modelOriginal.x + engine::Random::Range(-SHAKE, SHAKE),
                                      modelOriginal.y + engine::Random::Range(-SHAKE, SHAKE)));
}

void MedicineMachineItem::Process(float dt) {
    timer = std::min(timer + dt / PROCESS_SECONDS, 1.0f);
    // The ingredient is held by a handle and may be gone by now; the stage runs on without it.
    if (BaseItem* item = targetItem.Get()) item->SetAlpha(1 - timer);
    SetTubeFill(1 - timer);
    // Dial 1 works the blue bar, dial 2 the red one; each bar rises while its pointer swings left.
    for (auto [pointer, bar] : {std::pair{&pointer1, &blueWater}, std::pair{&pointer2, &redWater}}) {
        // Tick may turn the pointer back, so it comes before the direction is read; bar and
        // pointer then agree within the frame. A half-second swing moves a bar by 0.25 and its
        // pointer by 45 degrees, unless a limit stops them sooner.
        pointer->Tick(dt);
        float rise = (pointer->MovesLeft() ? BAR_SPEED : -BAR_SPEED) * dt;
        bar->SetFill(std::clamp(bar->Fill() + rise, BAR_MIN_FILL, BAR_MAX_FILL));
        pointer->Turn(POINTER_SPEED * dt);
    }
    if (timer >= 1) Deliver();
}

void MedicineMachineItem::Deliver() {
    BaseItem* item = targetItem.Get();
    const ItemData* config = item ? item->itemData() : nullptr;
    if (config && !config->changeId.empty()) {
        // The id is copied because config belongs to the ingredient, whose removal is requested
        // before the medicine is created.
        std::string medicine = config->changeId;
        targetItem.Reset();
        ItemRegistry::RequestRemoval(item->Index());
        ItemRegistry* registry = ItemRegistry::Current();
        BaseItem* made =
            registry ? registry->CreateItem(medicine, ItemMaking::CreatePoint(*this), GameConst::LAYER_SCENE) : nullptr;
        if (made) {
            engine::Node* check = model ? model->Find("CheckPoint") : nullptr;
            made->DropDown(glm::vec2((check ? check : GetNode())->Position()), true);
            glm::vec3 at = made->GetNode()->Position();
            // The effects take x and y from the dropped medicine but their depth from the machine,
            // so the small z offsets are relative to the machine.
            float z = GetNode()->Position().z;
            ItemMaking::Pop(glm::vec3(at.x, at.y, z) + PUFF_OFFSET, ItemMaking::PUFF_SECONDS);
            ItemMaking::Sparkle(glm::vec3(at.x, at.y, z) + SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
        }
    }
    // From here on the steps run whether or not a medicine was made, so the machine leaves stage 1
    // in any case.
    SetNumber(MIN_NUM);
    timer = 0;
    stage = 2;
    if (model) model->SetLocalPosition(modelOriginal);
    StopDragEffect();
    RemoveAudioPlayer();
}

void MedicineMachineItem::Reset(float dt) {
    // One second is enough for the bars, which are at most 0.3 from rest and need 0.6 seconds. A
    // pointer comes back by up to 40 degrees, and the next run swings on from where it stands.
    timer = std::min(timer + dt / RESET_SECONDS, 1.0f);
    bottleWater.SetFill(timer);
    for (FillSprite* bar : {&blueWater, &redWater})
        bar->SetFill(engine::MoveTowards(bar->Fill(), BAR_NORMAL_FILL, BAR_SPEED * dt));
    pointer1.Settle(POINTER_SETTLE_SPEED * dt);
    pointer2.Settle(POINTER_SETTLE_SPEED * dt);
    if (timer >= 1) anim = Anim::Static;
}

void MedicineMachineItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // Of the machine's own state just the colour is written; Init reads it back through SetColor.
    obj.SetInt(AttributeName::STATE, colorIndex);
}
