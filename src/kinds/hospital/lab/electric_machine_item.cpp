/*
 * Passes both overrides straight to the base class and adds nothing.
 */
#include "kinds/hospital/lab/electric_machine_item.h"

#include <utility>

void ElectricMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
}

void ElectricMachineItem::CheckColls() {
    BaseItem::CheckColls();
}
