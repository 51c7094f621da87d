/*
 * Passes touches on the console to the bed and keeps the ring drawn in front of it. The bed
 * decides whether a touch starts a slide and calls back through IsRunning to switch the readings.
 */
#include "kinds/hospital/scanners/ct_item.h"

#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/z_axis_const.h"
#include "items/depth_system.h"
#include "kinds/hospital/scanners/ct_bed_item.h"

namespace {

constexpr float RING_AHEAD = ZAxisConst::ITEM_GAP / 2;  // the ring's world z in front of the bed's nearest part

}  // namespace

void CTItem::Init(std::shared_ptr<ItemArchiveData> data) {
    OperationECGItem::Init(std::move(data));
    bed.ByScriptType(ItemScriptTypeConst::CT_BED);
    btnConfirm.Find(model.Get(), "BtnConfirm");
    btnConfirm.ShowPressed(false);
    ring.Reset(model ? model->Find("Ring") : nullptr);
}

void CTItem::TouchDown(TouchEventData& touch) {
    OperationECGItem::TouchDown(touch);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    btnConfirm.ShowPressed(true);
    // The button goes down and clicks even when no bed is found or the bed refuses.
    if (auto* slider = bed.As<CTBedItem>()) slider->ClickButton();
}

void CTItem::TouchUp(TouchEventData& touch) {
    OperationECGItem::TouchUp(touch);
    btnConfirm.ShowPressed(false);
}

void CTItem::LateTick() {
    OperationECGItem::LateTick();
    KeepRingInFront();
}

// Set anew each LateTick, since the bed's thickness changes with who lies on it.
void CTItem::KeepRingInFront() {
    engine::Node* front = ring.Get();
    BaseItem* slider = bed.Get();
    if (!front || !slider || !slider->Depth()) return;
    glm::vec3 at = front->Position();
    // Smaller z is nearer the viewer: a bed at z 5 with 0.2 in front of it reaches 4.8, and the
    // ring goes half an item gap nearer still. Its x and y stay.
    float nearest = slider->GetNode()->Position().z - slider->Depth()->FrontThickness();
    front->SetPosition(glm::vec3(at.x, at.y, nearest - RING_AHEAD));
}
