#include "scene/play/item_factory.h"

#include "characters/character_item.h"
#include "engine/node.h"
#include "framework/consts/item_script_type_const.h"
#include "items/base_item.h"
#include "kinds/everyday/bins/closestool_item.h"
#include "kinds/everyday/bins/trashcan_b_item.h"
#include "kinds/everyday/bins/trashcan_item.h"
#include "kinds/everyday/containers/container_item.h"
#include "kinds/everyday/containers/double_door_cabinet_item.h"
#include "kinds/everyday/containers/push_pull_cabinet_item.h"
#include "kinds/everyday/containers/suitcase_item.h"
#include "kinds/everyday/drinks/beverage_item.h"
#include "kinds/everyday/drinks/cup_item.h"
#include "kinds/everyday/drinks/faucet_item.h"
#include "kinds/everyday/drinks/feeder_item.h"
#include "kinds/everyday/drinks/kettle_item.h"
#include "kinds/everyday/drinks/water_dispenser_item.h"
#include "kinds/everyday/drinks/water_item.h"
#include "kinds/everyday/food/food_item.h"
#include "kinds/everyday/lamps/eletric_brake_item.h"
#include "kinds/everyday/lamps/lamp_item.h"
#include "kinds/everyday/makers/copying_machine_item.h"
#include "kinds/everyday/makers/create_item_machine_item.h"
#include "kinds/everyday/makers/item_creator_item.h"
#include "kinds/everyday/makers/packing_box_item.h"
#include "kinds/everyday/makers/tissue_box_b_item.h"
#include "kinds/everyday/switches/click_anim_changer_item.h"
#include "kinds/everyday/switches/click_changer_item.h"
#include "kinds/everyday/switches/click_show_item.h"
#include "kinds/everyday/switches/drag_model_item.h"
#include "kinds/everyday/switches/rotate_item.h"
#include "kinds/everyday/switches/touch_move_item.h"
#include "kinds/hospital/thermometers/thermometer_b_item.h"
#include "kinds/hospital/thermometers/thermometer_item.h"

namespace {

template <typename Kind>
BaseItem* Make(engine::Node& object) {
    return object.AddComponent<Kind>();
}

}  // namespace

const std::map<int, ItemFactory::Constructor>& ItemFactory::Table() {
    // Script type -> kind class. A kind joins with one row, ItemScriptTypeConst's code and Make<ItsClass>.
    static const std::map<int, Constructor> table{
        {ItemScriptTypeConst::CHARACTER, Make<CharacterItem>},
        {ItemScriptTypeConst::LAMP, Make<LampItem>},
        {ItemScriptTypeConst::ELETRIC_BRAKE, Make<EletricBrakeItem>},
        {ItemScriptTypeConst::CLICK_CHANGER, Make<ClickChangerItem>},
        {ItemScriptTypeConst::CLICK_ANIM_CHANGER, Make<ClickAnimChangerItem>},
        {ItemScriptTypeConst::CLICK_SHOW, Make<ClickShowItem>},
        {ItemScriptTypeConst::ROTATE_ITEM, Make<RotateItem>},
        {ItemScriptTypeConst::TOUCH_MOVE, Make<TouchMoveItem>},
        {ItemScriptTypeConst::DRAG_MODEL, Make<DragModelItem>},
        {ItemScriptTypeConst::TRASHCAN, Make<TrashcanItem>},
        {ItemScriptTypeConst::CLOSESTOOL, Make<ClosestoolItem>},
        {ItemScriptTypeConst::TRASHCAN_B, Make<TrashcanBItem>},
        {ItemScriptTypeConst::CREATE_ITEM_MACHINE, Make<CreateItemMachineItem>},
        {ItemScriptTypeConst::TISSUE_BOX_B, Make<TissueBoxBItem>},
        {ItemScriptTypeConst::ITEM_CREATOR, Make<ItemCreatorItem>},
        {ItemScriptTypeConst::PACKING_BOX, Make<PackingBoxItem>},
        {ItemScriptTypeConst::COPYING_MACHINE, Make<CopyingMachineItem>},
        {ItemScriptTypeConst::CONTAINER, Make<ContainerItem>},
        {ItemScriptTypeConst::PUSH_PULL_CABINET, Make<PushPullCabinetItem>},
        {ItemScriptTypeConst::DOUBLE_DOOR_CABINET, Make<DoubleDoorCabinetItem>},
        {ItemScriptTypeConst::SUITCASE, Make<SuitcaseItem>},
        {ItemScriptTypeConst::THERMOOMETER, Make<ThermometerItem>},
        {ItemScriptTypeConst::THERMOOMETER_B, Make<ThermometerBItem>},
        {ItemScriptTypeConst::FOOD, Make<FoodItem>},
        {ItemScriptTypeConst::CUP, Make<CupItem>},
        {ItemScriptTypeConst::FEEDER, Make<FeederItem>},
        {ItemScriptTypeConst::WATER_DISPENSER, Make<WaterDispenserItem>},
        {ItemScriptTypeConst::FAUCET, Make<FaucetItem>},
        {ItemScriptTypeConst::WATER, Make<WaterItem>},
        {ItemScriptTypeConst::KETTLE, Make<KettleItem>},
        {ItemScriptTypeConst::BEVERAGE, Make<BeverageItem>},
    };
    return table;
}

BaseItem* ItemFactory::AddKind(int scriptType, engine::Node& object) {
    const auto& table = Table();
    auto row = table.find(scriptType);
    return row == table.end() ? Make<BaseItem>(object) : row->second(object);
}
