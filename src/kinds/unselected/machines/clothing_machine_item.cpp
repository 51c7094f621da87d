/*
 * Turns a press on a garment button into a timed door cycle that LateTick runs. TouchDown either
 * changes the print through SetIcon or calls PressGarment, which stores the button's index and
 * sets anim; until anim is Static again, TouchDown takes no new press. The cycle goes through
 * MoveDown1 (skipped when nothing is attached), StayDown and MoveUp1, and MakeGarment is called as
 * StayDown ends. The phases share animTimer, which goes back to 0 at each change of phase.
 * Releasing the last attached item outside a cycle starts the shorter MoveDown2.
 */
#include "kinds/unselected/machines/clothing_machine_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/util/trace.h"
#include "items/depth_system.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"
#include "items/touch_event_data.h"
#include "kinds/everyday/clothes/clothing_item.h"

namespace {

constexpr double PANEL_Z = -0.00002;
constexpr double LIGHT_Z = -0.00001;
constexpr double TIPS_MASK_Z = -0.00002;
constexpr glm::vec3 EFFECT_OFFSET{0.0f, 0.0f, -0.002f};

void SetZ(engine::Node* parent, const char* path, double z) {
    if (engine::Node* node = parent ? parent->Find(path) : nullptr) node->SetLocalZ(z);
}

// Other kinds of item can be attached too, so removal and collider switching both ask this first
// and leave those alone.
bool IsGarment(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::CLOTHING;
}

}  // namespace

void ClothingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    SetZ(model.Get(), "Front/Display", PANEL_Z);
    leftBtn.Find(model.Get(), "Front/Display/LeftBtn");
    rightBtn.Find(model.Get(), "Front/Display/RightBtn");
    SetZ(model.Get(), "Front/ClothingSelector", PANEL_Z);
    clothingSelector.Find(model.Get(), "Front/ClothingSelector");
    selector = model ? model->Find("Front/ClothingSelector") : nullptr;
    engine::Node* front = frontMask.Get();
    door = front ? front->Find("Door") : nullptr;
    SetZ(front, "Mask", LIGHT_Z);
    for (const char* light : {"Mask/LightLeft", "Mask/LightRight", "Mask/Tips"}) SetZ(front, light, LIGHT_Z);
    SetZ(front, "Mask/TipsMask", TIPS_MASK_Z);
    leftLightAnim = Light("LightLeft");
    rightLightAnim = Light("LightRight");
    tipsAnim = Light("Tips");
    if (!door || clothingSelector.Buttons().empty())
        Trace::LogError(Id() + " lacks its door or its garment buttons", GetNode());
    // Archive().state holds the print that PackData stored. Going through SetIcon forces an
    // archived number into the range in use.
    SetIcon(Archive().state);
    if (childItems.empty()) SetDoorY(DOWN_POSITION);
}

// The garments hang in the machine only once the map is built: a machine that holds one shows it behind the open door.
void ClothingMachineItem::ResetState() {
    BaseItem::ResetState();
    if (anim == Anim::Static) SetDoorY(childItems.empty() ? DOWN_POSITION : UP_POSITION);
}

FrameAnimation* ClothingMachineItem::Light(const char* name) const {
    engine::Node* mask = frontMask ? frontMask->Find("Mask") : nullptr;
    engine::Node* light = mask ? mask->Find(name) : nullptr;
    return light ? light->GetComponent<FrameAnimation>() : nullptr;
}

// With the limits at 1 and 0, any id below 1 ends as 0 and any id from 1 up ends as 1. From print
// 1, the left arrow asks for 0 and gets it, while the right arrow asks for 2 and stays at 1.
void ClothingMachineItem::SetIcon(int id) {
    if (id < minIconId)
        id = maxIconId;
    else if (id > maxIconId)
        id = minIconId;
    iconId = id;
}

void ClothingMachineItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    // The print is fixed for the length of a cycle as well, because the arrows are behind this
    // test too: MakeGarment reads iconId only when the blinking ends.
    if (anim != Anim::Static) return;
    engine::Node* button = Button::NodeAt(touch.curPos);
    if (!button) return;
    if (button == leftBtn.GetNode() || button == rightBtn.GetNode()) {
        bool left = button == leftBtn.GetNode();
        SetIcon(iconId + (left ? -1 : 1));
        (left ? leftBtn : rightBtn).ShowPressed(true);
        AudioManager::Instance().PlaySound(AudioConst::BTN_1);
        return;
    }
    if (selector && button->Parent() == selector.Get()) PressGarment(button);
}

void ClothingMachineItem::PressGarment(engine::Node* button) {
    // At the limit the press ends here with anim still Static, so the door stays where it is and
    // what hangs inside is kept.
    if (MakerRule::MadeCount(*this) >= itemData()->createAmount) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR);
        return;
    }
    selectClothingIndex = button->SiblingIndex();
    Button::ShowPressed(button, true);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    // What hangs inside must not be picked up while the door covers it. The colliders come back
    // when MoveUp1 ends.
    SetGarmentCollidersEnabled(false);
    // With nothing attached the door is already down, so the cycle starts at the blinking.
    // Otherwise the door has to close first, and LateTick starts the lights when it is down.
    if (childItems.empty()) {
        anim = Anim::StayDown;
        PlayLights(true);
    } else {
        anim = Anim::MoveDown1;
    }
    animTimer = 0;
}

void ClothingMachineItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // Every button is released, whichever one was pressed, so none stays drawn as pressed when the
    // finger has slid off it before lifting.
    for (engine::Node* button : clothingSelector.Buttons()) Button::ShowPressed(button, false);
    leftBtn.ShowPressed(false);
    rightBtn.ShowPressed(false);
}

void ClothingMachineItem::LateTick() {
    if (anim == Anim::Static) return;
    animTimer += engine::Time::Delta();
    switch (anim) {
        case Anim::MoveDown1:
        case Anim::MoveDown2:
            // The timer itself is the share of the way, so a door move takes one second: at 0.5
            // the door is halfway between 1.84 and 0.58, at y 1.21.
            SetDoorY(engine::Lerp(UP_POSITION, DOWN_POSITION, animTimer));
            if (animTimer < 1) return;
            animTimer = 0;
            if (anim == Anim::MoveDown1) {
                anim = Anim::StayDown;
                PlayLights(true);
            } else {
                anim = Anim::Static;
            }
            return;
        case Anim::StayDown:
            if (animTimer < BLINK_SECONDS) return;
            // The swap happens while the door is still down, so the exchange of garments is
            // hidden. The door rises afterwards even if MakeGarment returned early.
            MakeGarment();
            anim = Anim::MoveUp1;
            animTimer = 0;
            return;
        case Anim::MoveUp1:
            SetDoorY(engine::Lerp(DOWN_POSITION, UP_POSITION, animTimer));
            PlayLights(false);
            if (animTimer < 1) return;
            anim = Anim::Static;
            animTimer = 0;
            // This also enables the collider of the new garment, which MakeGarment switched off.
            SetGarmentCollidersEnabled(true);
            return;
        case Anim::Static:
            return;
    }
}

// The old garments go, and the chosen one comes out hanging at the machine's point with the chosen print.
void ClothingMachineItem::MakeGarment() {
    // This runs before the new garment is attached, so the loop can only meet old ones. They go
    // even when no new garment can be created below.
    for (BaseItem* child : ChildItems())
        if (IsGarment(child)) ItemRegistry::RequestRemoval(child->Index());
    std::vector<engine::Node*> buttons = clothingSelector.Buttons();
    // The index is the button's place among its siblings at the time of the press. It must mean
    // the same place in Buttons(), so a child of the selector that is not in that row would shift
    // the choice.
    if (selectClothingIndex < 0 || static_cast<size_t>(selectClothingIndex) >= buttons.size()) return;
    ItemRegistry* registry = ItemRegistry::Current();
    const std::string& id = buttons[static_cast<size_t>(selectClothingIndex)]->Name();
    BaseItem* made =
        registry ? registry->CreateItem(id, glm::vec2(GetNode()->Position()), GameConst::LAYER_SCENE) : nullptr;
    if (!made) return;
    AttachItem(made, DepthType::Front, AttachType::PlacePoint, true);
    // Both casts give null for an item of another class, so a garment that is not a ClothingItem
    // hangs here without a print.
    if (auto* garment = dynamic_cast<GarmentItem*>(made)) garment->CheckState();
    if (auto* clothing = dynamic_cast<ClothingItem*>(made)) clothing->SetIcon(iconId);
    AddCreateItem(made);
    made->SetColliderEnabled(false);
    if (made->Depth()) made->Depth()->SortBaseNode();
    glm::vec3 at = made->GetNode()->Position() + EFFECT_OFFSET;
    ItemMaking::Pop(at, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(at, ItemMaking::SPARKLE_SECONDS);
}

void ClothingMachineItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    // During a cycle a release leaves the phase alone, so it cannot cut the blinking short.
    // Outside one, the door closes only when the last attached item has gone.
    if (!childItems.empty() || anim != Anim::Static) return;
    anim = Anim::MoveDown2;
    animTimer = 0;
}

void ClothingMachineItem::SetDoorY(float y) {
    if (door) door->SetLocalPosition(glm::vec2(door->LocalPosition().x, y));
}

void ClothingMachineItem::PlayLights(bool play) {
    for (FrameAnimation* light : {leftLightAnim.Get(), rightLightAnim.Get(), tipsAnim.Get()}) {
        if (!light) continue;
        if (play) {
            light->IsLoop(true);
            light->Play();
        } else {
            light->Stop();
            // Rewinding matters because Stop alone need not return a light to its resting picture.
            light->GotoFirstFrame();
        }
    }
}

void ClothingMachineItem::SetGarmentCollidersEnabled(bool val) {
    for (BaseItem* child : ChildItems())
        if (IsGarment(child)) child->SetColliderEnabled(val);
}

void ClothingMachineItem::PackData(ArchiveObject& obj) {
    // Only the print is added to the base data. A cycle under way is not stored here, and a newly
    // built machine starts with anim at Static.
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, iconId);
}
