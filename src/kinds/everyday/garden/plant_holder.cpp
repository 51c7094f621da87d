/*
 * Tracks one plant by handle and passes growth on to it.
 */
#include "kinds/everyday/garden/plant_holder.h"

#include "framework/consts/item_script_type_const.h"
#include "kinds/everyday/garden/grow_plant_item.h"

void PlantHolder::Attached(BaseItem* item) {
    if (item && item->ScriptType() == ItemScriptTypeConst::GROW_PLANT) plant = dynamic_cast<GrowPlantItem*>(item);
}

void PlantHolder::Released(const BaseItem* item) {
    // Compared with the plant, so another child leaving does not make the holder forget it.
    if (item && item == plant.Get()) plant.Reset();
}

bool PlantHolder::CanGrowUp() const {
    return plant && plant->CanGrowUp();
}

BaseItem* PlantHolder::GrowUp() {
    return plant ? plant->GrowUp() : nullptr;
}
