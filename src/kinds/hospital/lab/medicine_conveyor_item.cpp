/*
 * Runs a belt in bursts: a button press makes a pill, and that starts a run in which the slats
 * wrap round while the items on the belt move along with them. CreatePill sets up the run and
 * LateTick plays it out through the shared anim, animTimer, moveX and lastX; a press during a run
 * is refused. The count of a pill among the belt's child items decides whether its icon shows.
 * Init must come first, since it takes the pill ids and the slat measures from the model.
 */
#include "kinds/hospital/lab/medicine_conveyor_item.h"

#include <algorithm>

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/game_const.h"
#include "items/depth_system.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"
#include "items/touch_event_data.h"

void MedicineConveyorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    for (int k = 0; k < PILL_KINDS; ++k) {
        std::string name = std::to_string(k + 1);
        buttons[static_cast<size_t>(k)].Find(model.Get(), ("Btn" + name).c_str());
        engine::Node* holder = model ? model->Find(name) : nullptr;
        engine::Node* icon = holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
        pillIcons[static_cast<size_t>(k)].Reset(icon);
        // The icon's node name doubles as the item id that CreatePill hands to the registry, so
        // renaming the node in the model changes which pill is made.
        pillIds[static_cast<size_t>(k)] = icon ? icon->Name() : std::string();
    }
    engine::Node* belt = backMask ? backMask->Find("Conveyor") : nullptr;
    if (belt)
        for (engine::Node* slat : belt->Children()) lines.emplace_back(slat);
    // Spacing needs two slats: five of them from x -2 to 2 give a span of 4 and a spacing of 1.
    // With fewer, the span stays 0 and a run moves nothing.
    if (lines.size() >= 2) {
        startX = lines.front()->LocalPosition().x;
        endX = lines.back()->LocalPosition().x;
        lengthX = endX - startX;
        perX = lengthX / static_cast<float>(lines.size() - 1);
    }
}

void MedicineConveyorItem::ResetState() {
    BaseItem::ResetState();
    UpdatePillState();
}

int MedicineConveyorItem::GetCreateNum(const std::string& id) const {
    std::vector<BaseItem*> onBelt = ChildItems();
    return static_cast<int>(std::count_if(onBelt.begin(), onBelt.end(), [&](const BaseItem* item) {
        return item && item->itemData() && item->itemData()->id == id;
    }));
}

void MedicineConveyorItem::UpdatePillState() {
    int amount = itemData() ? itemData()->createAmount : 0;
    for (int k = 0; k < PILL_KINDS; ++k)
        if (engine::Node* icon = pillIcons[static_cast<size_t>(k)].Get())
            icon->SetActive(GetCreateNum(pillIds[static_cast<size_t>(k)]) < amount);
}

void MedicineConveyorItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    for (int k = 0; k < PILL_KINDS; ++k) {
        Button& button = buttons[static_cast<size_t>(k)];
        if (!button.IsPressedAt(touch.curPos)) continue;
        button.ShowPressed(true);
        CreatePill(k);
        return;
    }
}

void MedicineConveyorItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    for (const Button& button : buttons) button.ShowPressed(false);
}

void MedicineConveyorItem::CreatePill(int k) {
    AudioManager& audio = AudioManager::Instance();
    if (anim == Anim::Running) {
        audio.PlaySound(AudioConst::ERROR);
        return;
    }
    audio.PlaySound(AudioConst::BTN_1);
    engine::Node* icon = pillIcons[static_cast<size_t>(k)].Get();
    const std::string& id = pillIds[static_cast<size_t>(k)];
    if (!icon || !icon->ActiveSelf() || GetCreateNum(id) >= itemData()->createAmount) {
        audio.PlaySound(AudioConst::ERROR);
        return;
    }
    ItemRegistry* registry = ItemRegistry::Current();
    BaseItem* pill =
        registry ? registry->CreateItem(id, ItemMaking::CreatePoint(*this), GameConst::LAYER_SCENE) : nullptr;
    if (!pill) return;
    pill->PlayDragRotateAnim(true);
    // Attaching comes before AddCreateItem, because that call ends in UpdatePillState, which
    // counts the belt's child items to decide whether the icon hides.
    AttachItem(pill, DepthType::Back, AttachType::Place, false);
    AddCreateItem(pill);
    createPill.Reset(pill);
    anim = Anim::Running;
    animTimer = 0;
    if (depthSystem) depthSystem->SortBaseNode();
    // Travel counts from zero in each run; a lastX left at the former run's end would throw the
    // items back by the whole span in the first frame.
    lastX = 0;
}

void MedicineConveyorItem::LateTick() {
    BaseItem::LateTick();
    if (anim != Anim::Running) return;
    animTimer = std::min(animTimer + engine::Time::Delta() / RUN_SECONDS, 1.0f);
    moveX = animTimer * lengthX;
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Node* slat = lines[i].Get();
        if (!slat) continue;
        float x = startX + perX * static_cast<float>(i) + moveX;
        // A slat past the end re-enters at the start by the same excess: on a belt from -2 to 2, x
        // 3.5 becomes -0.5. Working from the slat's index, not its last position, keeps rounding
        // errors from piling up.
        if (x > endX) x = startX + (x - endX);
        glm::vec3 local = slat->LocalPosition();
        slat->SetLocalPosition(glm::vec3(x, local.y, local.z));
    }
    // moveX keeps its final value here, so the items below still get the run's last step.
    if (animTimer >= 1) {
        anim = Anim::Static;
        animTimer = 0;
    }
    float difX = moveX - lastX;
    lastX = moveX;
    for (BaseItem* item : ChildItems()) {
        engine::Node* carried = item ? item->GetNode() : nullptr;
        if (!carried) continue;
        glm::vec3 local = carried->LocalPosition();
        // The last step is cut short at the end: an item at 3.2 with a step of 0.1 stops at 3.27,
        // and later runs leave it there.
        if (local.x < BELT_END_X) item->SetLocalPosition(std::min(local.x + difX, BELT_END_X), local.y);
    }
}

void MedicineConveyorItem::AddCreateItem(BaseItem* item) {
    BaseItem::AddCreateItem(item);
    if (item) UpdatePillState();
}

void MedicineConveyorItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    if (item) UpdatePillState();
}
