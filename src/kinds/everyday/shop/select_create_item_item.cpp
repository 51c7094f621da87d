/*
 * Keeps one child of the displayer active and makes the item that child is named after. Taps on
 * the panel step selectIndex through SetDisplayerImage; a touch on the confirm button runs
 * CreateSelected, which reads the same index. PackData saves the index under STATE, and Init
 * restores it.
 */
#include "kinds/everyday/shop/select_create_item_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"
#include "items/touch_event_data.h"

void SelectCreateItemItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    displayer.Find(model.Get(), "Displayer");
    btnConfirm.Find(model.Get(), "BtnConfirm");
    SetDisplayerImage(Archive().state);
}

void SelectCreateItemItem::SetDisplayerImage(int index) {
    engine::Node* panel = displayer.GetNode();
    if (!panel || panel->ChildCount() == 0 || index == selectIndex) return;
    // Wraps past the end, which is how repeated taps cycle: with 3 pictures, index 3 becomes 0. A
    // saved index that no longer has a picture lands on 0 too.
    selectIndex = index >= 0 && static_cast<size_t>(index) < panel->ChildCount() ? index : 0;
    for (size_t i = 0; i < panel->ChildCount(); ++i) panel->Child(i)->SetActive(static_cast<int>(i) == selectIndex);
}

void SelectCreateItemItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!displayer.IsPressedAt(touch.curPos)) return;
    SetDisplayerImage(selectIndex + 1);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
}

void SelectCreateItemItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    if (!btnConfirm.IsPressedAt(touch.curPos)) return;
    btnConfirm.ShowPressed(true);
    CreateSelected();
}

void SelectCreateItemItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // No hit test here, so the button also comes up when the finger has slid off it before
    // lifting.
    btnConfirm.ShowPressed(false);
}

void SelectCreateItemItem::CreateSelected() {
    const ItemData* config = itemData();
    // A missing record or a used-up allowance plays the error sound; the later exits in this
    // method play none.
    if (!config || MakerRule::MadeCount(*this) >= config->createAmount) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR);
        return;
    }
    engine::Node* picture =
        displayer.GetNode() ? displayer.GetNode()->Child(static_cast<size_t>(selectIndex)) : nullptr;
    // The picture names what is made: the record need not list it.
    if (!picture || !MakerRule::HasRoom(*this)) return;
    BaseItem* made = ItemMaking::Make(*this, picture->Name(), ItemMaking::CreatePoint(*this));
    if (!made) return;
    // Read before the drop, so that the pop shows where the gift was made even if dropping moves
    // it. The sparkle goes to the machine itself.
    glm::vec3 at = made->GetNode()->Position();
    made->DropDown(glm::vec2(at), false);
    ItemMaking::Pop(at + ItemMaking::GREETING_OFFSET, ItemMaking::LONG_PUFF_SECONDS);
    ItemMaking::Sparkle(GetNode()->Position() + ItemMaking::GREETING_OFFSET, ItemMaking::SPARKLE_SECONDS);
}

void SelectCreateItemItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, selectIndex);
}
