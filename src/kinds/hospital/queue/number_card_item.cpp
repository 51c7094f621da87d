/*
 * Carries the ticket's number between the archive's state and the two digits; 0 stands for a blank
 * ticket, so it is saved as such but never shown.
 */
#include "kinds/hospital/queue/number_card_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "kinds/hospital/queue/two_digits.h"

void NumberCardItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    TwoDigits::Find(digits, model.Get());
    // A card whose number was never printed keeps the digits of its drawing.
    if (Archive().state != 0) InitNumber(Archive().state);
}

void NumberCardItem::InitNumber(int val) {
    // A refused value such as 0 or 100 leaves an earlier number and its digits standing.
    if (val < MIN_NUM || val > MAX_NUM) return;
    num = val;
    digits.Show(num);
}

void NumberCardItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, num);
}
