/*
 * Builds a car from the named parts of its model and lets tools change its paint and wheels. Init
 * turns the zones and wheels into triggers owned by the car, and a paint spray finds its way back
 * to the car through such a trigger. The current colours live only in the sprite renderers, which
 * GetColor and PackData read back. The tyre ids are kept in fields, and the wheel sprites follow
 * them.
 */
#include "kinds/unselected/carwash/car_item.h"

#include <string>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "data/scene_model.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/animation/sprite_assets.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/game_const.h"
#include "items/item_component_trigger.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"
#include "items/parts/needed_part.h"

namespace {

constexpr const char* TYRE_PREFIX = "tyre_";
constexpr glm::vec3 EFFECT_OFFSET{0.0f, 0.5f, -0.0004f};  // the puff and sparkle over the wheel

}  // namespace

void CarItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    engine::Node* front = NeededPart(*this, model.Get(), "Front");
    // Without this part the car keeps empty handles and lists, which the methods below check for
    // before use.
    if (!front) return;
    tyreAssets.Reset(model->GetComponent<SpriteAssets>());
    color1.Reset(NeededPart(*this, front, "Color1"));
    InitZone(color1.Get(), color1s, Archive().bodyColor);
    // Looked up with a plain Find because a car may have just one zone.
    color2.Reset(front->Find("Color2"));
    if (engine::Node* zone2 = color2.Get()) {
        InitZone(zone2, color2s, Archive().color);
        // Color3 gets a paint trigger but no list of its own. ChangeColor treats every name except
        // "Color1" as zone 2, so spraying Color3 colours the parts of Color2.
        InitTrigger(front->Find("Color3"), ItemComponentTrigger::Type::CarColor);
        zone2->SetLocalZ(-PART_DEPTH);
    }
    engine::Node* body = NeededPart(*this, front, "Body");
    if (!body) return;
    // Shrinks the model's own depths but keeps their order: a local z of 3 becomes 0.00003. The
    // scaling builds on the present value, so it must run just once per part.
    for (engine::Node* part : body->Children()) part->SetLocalZ(part->LocalZ() * PART_DEPTH);
    leftTyre.Reset(NeededPart(*this, body, "LeftTyre"));
    rightTyre.Reset(NeededPart(*this, body, "RightTyre"));
    InitTrigger(leftTyre.Get(), ItemComponentTrigger::Type::LeftTyre);
    InitTrigger(rightTyre.Get(), ItemComponentTrigger::Type::RightTyre);
    // Must come after tyreAssets and the wheel handles are set, since ShowTyre looks up the sprite
    // through them.
    SetLeftTyre(Archive().intParam1);
    SetRightTyre(Archive().intParam2);
}

void CarItem::InitZone(engine::Node* zone, Renderers& parts, Color32 color) {
    if (!zone) return;
    for (engine::Node* part : zone->Children()) {
        part->SetLocalZ(part->LocalZ() * PART_DEPTH);
        if (auto* renderer = part->GetComponent<engine::SpriteRenderer>()) parts.emplace_back(renderer);
    }
    InitTrigger(zone, ItemComponentTrigger::Type::CarColor);
    // Painting follows the gathering, because it reaches only renderers already in the list.
    Paint(parts, color);
}

void CarItem::InitTrigger(engine::Node* part, ItemComponentTrigger::Type type) {
    if (!part) return;
    auto* trigger = part->GetComponent<ItemComponentTrigger>();
    // Reuses a trigger the model already has, so a part does not end up with two.
    if (!trigger) trigger = part->AddComponent<ItemComponentTrigger>();
    trigger->Init(this, type, nullptr, nullptr, nullptr);
}

void CarItem::SetLeftTyre(int id) {
    leftTyreId = id;
    ShowTyre(leftTyre.Get(), id);
}

void CarItem::SetRightTyre(int id) {
    rightTyreId = id;
    ShowTyre(rightTyre.Get(), id);
}

void CarItem::ShowTyre(engine::Node* wheel, int id) {
    auto* renderer = wheel ? wheel->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    const SpriteAssets* assets = tyreAssets.Get();
    // Id 3 looks up the sprite "tyre_3". Without sprite assets the wheel is left with no sprite.
    renderer->sprite = assets ? assets->GetSprite(TYRE_PREFIX + std::to_string(id)) : nullptr;
}

void CarItem::ChangeTyre(bool isLeft, int id) {
    engine::Node* wheel = isLeft ? leftTyre.Get() : rightTyre.Get();
    if (!wheel) return;
    // The old id has to be read before SetLeftTyre or SetRightTyre overwrites it below.
    int oldId = isLeft ? leftTyreId : rightTyreId;
    std::shared_ptr<ItemData> oldTyre = SceneModel::Instance().GetItemDataByTyreId(oldId);
    ItemRegistry* registry = ItemRegistry::Current();
    // An old id without item data drops nothing and shows no effect, but the new tyre is still
    // fitted.
    if (oldTyre && registry) {
        glm::vec3 at = wheel->Position();
        glm::vec3 car = GetNode()->Position();
        if (BaseItem* tyre = registry->CreateItem(oldTyre->id, glm::vec2(at), GameConst::LAYER_SCENE))
            tyre->DropDown(glm::vec2(at.x, car.y + DROP_ABOVE), false);
        // Heights are taken from the car's origin and not from the wheel. For a car at y 1, the
        // tyre drops from 1.02 and the effects show at 1.51.
        glm::vec3 effectAt = glm::vec3(at.x, car.y + EFFECT_ABOVE, car.z) + EFFECT_OFFSET;
        ItemMaking::Pop(effectAt, ItemMaking::PUFF_SECONDS);
        ItemMaking::Sparkle(effectAt, ItemMaking::SPARKLE_SECONDS);
    }
    if (isLeft)
        SetLeftTyre(id);
    else
        SetRightTyre(id);
    AudioManager::Instance().PlaySound(AudioConst::EMBED);
}

void CarItem::TouchMove(TouchEventData& touch) {
    BaseItem::TouchMove(touch);
    // The wheels advance only on move events, by 7.2 degrees for a frame of 0.02 seconds. A car
    // held still without such events does not turn them.
    angle -= engine::Time::Delta() * SPEED;
    SetTyreRotate(angle);
}

void CarItem::SetTyreRotate(float degrees) {
    // The angle only falls, so the sign decides the way the wheels roll: after the first 7.2
    // degrees a car with dirX of zero or less has them at +7.2, any other at -7.2.
    float turn = Archive().dirX <= 0 ? -degrees : degrees;
    for (engine::Node* wheel : {leftTyre.Get(), rightTyre.Get()})
        if (wheel) wheel->SetRotation(turn);
}

void CarItem::PlayDragSound() {
    const ItemData* config = itemData();
    // Any '1' in the model name counts, so a name ending in 10 matches too. Without item data the
    // second sound is used.
    bool first = config && config->model.find('1') != std::string::npos;
    PlayAudio(first ? AudioConst::CAR_1 : AudioConst::CAR_2, true);
}

void CarItem::StopDragSound() {
    RemoveAudioPlayer();
}

void CarItem::ChangeColor(const engine::Node* zone, Color32 color) {
    if (!zone) return;
    if (zone->Name() == "Color1")
        Paint(color1s, color);
    else if (color2)
        Paint(color2s, color);
}

// CarSprayItem takes this as the starting colour of its blend.
Color32 CarItem::GetColor(const engine::Node* zone) const {
    if (zone && zone->Name() == "Color1" && !color1s.empty()) return ColorOf(color1s);
    if (zone && zone->Name() != "Color1" && color2 && !color2s.empty()) return ColorOf(color2s);
    return Color32::White();
}

// Gives every part of a zone the same tint, which is why ColorOf can read the first part for the
// whole zone.
void CarItem::Paint(const Renderers& parts, Color32 color) {
    engine::Color tint = color.Tint();
    for (const auto& part : parts)
        if (engine::SpriteRenderer* renderer = part.Get()) renderer->color = tint;
}

// The list must not be empty, as front() has no meaning then; the callers test this first.
Color32 CarItem::ColorOf(const Renderers& parts) {
    const engine::SpriteRenderer* first = parts.front().Get();
    if (!first) return Color32::White();
    return Color32::Of(first->color);
}

void CarItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::INT_PARAM_1, leftTyreId);
    obj.SetInt(AttributeName::INT_PARAM_2, rightTyreId);
    if (!color1s.empty()) {
        // Read from the renderers at the time of saving, so a zone left half sprayed is stored in
        // that shade. A zone without painted parts writes no colour.
        Color32 body = ColorOf(color1s);
        obj.SetInt(AttributeName::BODY_COLOR_R, body.r);
        obj.SetInt(AttributeName::BODY_COLOR_G, body.g);
        obj.SetInt(AttributeName::BODY_COLOR_B, body.b);
    }
    if (color2 && !color2s.empty()) {
        Color32 second = ColorOf(color2s);
        obj.SetInt(AttributeName::COLOR_R, second.r);
        obj.SetInt(AttributeName::COLOR_G, second.g);
        obj.SetInt(AttributeName::COLOR_B, second.b);
    }
}
