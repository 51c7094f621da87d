/*
 * Shows a number that goes up by one with each quick tap, starts again from MIN_NUM after MAX_NUM,
 * and is saved as the item's state.
 */
#include "kinds/hospital/queue/call_number_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "kinds/hospital/queue/two_digits.h"

void CallNumberItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    TwoDigits::Find(digits, model.Get());
    InitNumber(Archive().state);
}

void CallNumberItem::InitNumber(int val) {
    // One check serves both callers: a tap past MAX_NUM wraps round, and a saved value out of
    // range becomes MIN_NUM.
    num = val < MIN_NUM || val > MAX_NUM ? MIN_NUM : val;
    digits.Show(num);
}

void CallNumberItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    InitNumber(num + 1);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
}

void CallNumberItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, num);
}
