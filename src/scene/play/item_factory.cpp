/*
 * Turns an item's numeric script type into a component of the matching class on the item's node.
 * AddKind looks the number up in a table of constructor functions, calls the one it finds and
 * hands the new component back as a BaseItem pointer; a number without a row gets a plain
 * BaseItem. The rows are all filled from the one Make template, so the set of kinds is data, and
 * adding a kind leaves the lookup as it is. The table is the only state here: it is built on first
 * use and only read after that.
 */
#include "scene/play/item_factory.h"

#include "characters/baby_item.h"
#include "characters/character_item.h"
#include "engine/node.h"
#include "framework/consts/item_script_type_const.h"
#include "items/base_item.h"
#include "kinds/everyday/bins/closestool_item.h"
#include "kinds/everyday/bins/trashcan_b_item.h"
#include "kinds/everyday/bins/trashcan_item.h"
#include "kinds/everyday/care/tooth_brush_item.h"
#include "kinds/everyday/clocks/clock_a_item.h"
#include "kinds/everyday/clocks/clock_b_item.h"
#include "kinds/everyday/clothes/baby_clothing_item.h"
#include "kinds/everyday/clothes/clothing_item.h"
#include "kinds/everyday/clothes/shoes_item.h"
#include "kinds/everyday/containers/container_item.h"
#include "kinds/everyday/containers/double_door_cabinet_item.h"
#include "kinds/everyday/containers/push_pull_cabinet_item.h"
#include "kinds/everyday/containers/suitcase_item.h"
#include "kinds/everyday/elevator/alertor_item.h"
#include "kinds/everyday/elevator/elevator_button_item.h"
#include "kinds/everyday/elevator/elevator_item.h"
#include "kinds/everyday/garden/flowerpot_item.h"
#include "kinds/everyday/garden/grow_plant_item.h"
#include "kinds/everyday/garden/mound_item.h"
#include "kinds/everyday/garden/sprinkler_item.h"
#include "kinds/everyday/garden/watering_pot_item.h"
#include "kinds/everyday/household/fan_item.h"
#include "kinds/everyday/household/shower_nozzle_item.h"
#include "kinds/everyday/household/water_bottle_item.h"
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
#include "kinds/everyday/paint/board_eraser_item.h"
#include "kinds/everyday/paint/paint_board_item.h"
#include "kinds/everyday/paint/paint_brush_item.h"
#include "kinds/everyday/rides/baby_bed_item.h"
#include "kinds/everyday/rides/kiddie_ride_item.h"
#include "kinds/everyday/rides/swim_ring_item.h"
#include "kinds/everyday/rides/swing_item.h"
#include "kinds/everyday/screens/speaker_item.h"
#include "kinds/everyday/screens/tv_item.h"
#include "kinds/everyday/screens/tvb_item.h"
#include "kinds/everyday/screens/wind_bell_item.h"
#include "kinds/everyday/shop/atm_item.h"
#include "kinds/everyday/shop/credit_card_item.h"
#include "kinds/everyday/shop/gem_box_item.h"
#include "kinds/everyday/shop/pos_item.h"
#include "kinds/everyday/shop/select_create_item_item.h"
#include "kinds/everyday/shop/vending_machine_box_item.h"
#include "kinds/everyday/shop/vending_machine_item.h"
#include "kinds/everyday/switches/click_anim_changer_item.h"
#include "kinds/everyday/switches/click_changer_item.h"
#include "kinds/everyday/switches/click_show_item.h"
#include "kinds/everyday/switches/drag_model_item.h"
#include "kinds/everyday/switches/rotate_item.h"
#include "kinds/everyday/switches/touch_move_item.h"
#include "kinds/everyday/treasure/treasure_item.h"
#include "kinds/everyday/treasure/treasure_key_box_item.h"
#include "kinds/everyday/treasure/treasure_key_item.h"
#include "kinds/hospital/ambulance/ambulance_container_item.h"
#include "kinds/hospital/ambulance/ambulance_item.h"
#include "kinds/hospital/ambulance/ambulance_lamp_item.h"
#include "kinds/hospital/ambulance/ride_item.h"
#include "kinds/hospital/ambulance/stretcher_item.h"
#include "kinds/hospital/ambulance/telephone_booth_phone_item.h"
#include "kinds/hospital/queue/call_number_item.h"
#include "kinds/hospital/queue/number_card_item.h"
#include "kinds/hospital/queue/queuing_machine_item.h"
#include "kinds/hospital/thermometers/thermometer_b_item.h"
#include "kinds/hospital/thermometers/thermometer_item.h"
#include "kinds/hospital/lab/element_creator_item.h"
#include "kinds/hospital/lab/medicine_conveyor_item.h"
#include "kinds/hospital/lab/medicine_machine_item.h"
#include "kinds/hospital/lab/medicine_packer_item.h"
#include "kinds/hospital/tools/link_rope_item.h"
#include "kinds/hospital/tools/rope_item.h"
#include "kinds/hospital/theatre/operation_bed_item.h"
#include "kinds/hospital/theatre/operation_ecg_item.h"
#include "kinds/hospital/theatre/operation_lamp_item.h"
#include "kinds/hospital/theatre/operation_machine_item.h"
#include "operation/operation_displayer_item.h"

namespace {

// Each use with another class gives a separate function, but all of them share one signature,
// which is what lets such different classes sit in the same map. Kind has to be a component that a
// node can add, and its pointer has to convert to a BaseItem pointer, so a class that does not
// derive from BaseItem is refused when its row is compiled. The conversion needs the full class
// definition, which is why the header of each kind is included above; a forward declaration would
// not do.
template <typename Kind>
BaseItem* Make(engine::Node& object) {
    // The component is made on the node itself and only its pointer goes back, so nothing here
    // stores or frees it.
    return object.AddComponent<Kind>();
}

}  // namespace

// The table is a static local, so it is built on the first call, once even if several threads
// arrive together, and is ready however early AddKind is used. A code may stand in one row only: a
// map keeps a single entry for equal keys and drops the other without a word. The order of the
// rows does not affect the lookup. Only the row ties a code to its class, as the names can differ:
// WATERPOT makes a WateringPotItem and CALL_NUMBER_MACHINE a CallNumberItem.
const std::map<int, ItemFactory::Constructor>& ItemFactory::Table() {
    // Script type -> kind class. A kind joins with one row, ItemScriptTypeConst's code and Make<ItsClass>.
    static const std::map<int, Constructor> table{
        {ItemScriptTypeConst::CHARACTER, Make<CharacterItem>},
        {ItemScriptTypeConst::BABY, Make<BabyItem>},
        {ItemScriptTypeConst::CLOTHING, Make<ClothingItem>},
        {ItemScriptTypeConst::BABY_CLOTHING, Make<BabyClothingItem>},
        {ItemScriptTypeConst::SHOES, Make<ShoesItem>},
        {ItemScriptTypeConst::TOOTH_BRUSH, Make<ToothBrushItem>},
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
        {ItemScriptTypeConst::ELEVATOR, Make<ElevatorItem>},
        {ItemScriptTypeConst::ELEVATOR_BUTTON, Make<ElevatorButtonItem>},
        {ItemScriptTypeConst::ALERTOR, Make<AlertorItem>},
        {ItemScriptTypeConst::AMBULANCE, Make<AmbulanceItem>},
        {ItemScriptTypeConst::AMBULANCE_CONTAINER, Make<AmbulanceContainerItem>},
        {ItemScriptTypeConst::AMBULANCE_LAMP, Make<AmbulanceLampItem>},
        {ItemScriptTypeConst::TELEPHONE_BOOTH_PHONE, Make<TelephoneBoothPhoneItem>},
        {ItemScriptTypeConst::STRETCHER, Make<StretcherItem>},
        {ItemScriptTypeConst::RIDE, Make<RideItem>},
        {ItemScriptTypeConst::QUEUING_MACHINE, Make<QueuingMachineItem>},
        {ItemScriptTypeConst::NUMBER_CARD, Make<NumberCardItem>},
        {ItemScriptTypeConst::CALL_NUMBER_MACHINE, Make<CallNumberItem>},
        {ItemScriptTypeConst::CLOCK_A, Make<ClockAItem>},
        {ItemScriptTypeConst::CLOCK_B, Make<ClockBItem>},
        {ItemScriptTypeConst::TV, Make<TVItem>},
        {ItemScriptTypeConst::TVB, Make<TVBItem>},
        {ItemScriptTypeConst::SPEAKER, Make<SpeakerItem>},
        {ItemScriptTypeConst::WIND_BELL, Make<WindBellItem>},
        {ItemScriptTypeConst::FAN, Make<FanItem>},
        {ItemScriptTypeConst::SHOWER_NOZZLE, Make<ShowerNozzleItem>},
        {ItemScriptTypeConst::WATER_BOTTLE, Make<WaterBottleItem>},
        {ItemScriptTypeConst::BABY_BED, Make<BabyBedItem>},
        {ItemScriptTypeConst::SWIM_RING, Make<SwimRingItem>},
        {ItemScriptTypeConst::SWING, Make<SwingItem>},
        {ItemScriptTypeConst::KIDDIE_RIDE, Make<KiddieRideItem>},
        {ItemScriptTypeConst::FLOWERPOT, Make<FlowerpotItem>},
        {ItemScriptTypeConst::MOUND, Make<MoundItem>},
        {ItemScriptTypeConst::GROW_PLANT, Make<GrowPlantItem>},
        {ItemScriptTypeConst::WATERPOT, Make<WateringPotItem>},
        {ItemScriptTypeConst::SPRINKER, Make<SprinklerItem>},
        {ItemScriptTypeConst::ATM, Make<ATMItem>},
        {ItemScriptTypeConst::POS, Make<POSItem>},
        {ItemScriptTypeConst::CREDIT_CARD, Make<CreditCardItem>},
        {ItemScriptTypeConst::VENDING_MACHINE, Make<VendingMachineItem>},
        {ItemScriptTypeConst::VENDING_MACHINE_BOX, Make<VendingMachineBoxItem>},
        {ItemScriptTypeConst::SELECT_CREATE_ITEM, Make<SelectCreateItemItem>},
        {ItemScriptTypeConst::GEM_BOX, Make<GemBoxItem>},
        {ItemScriptTypeConst::TREASURE, Make<TreasureItem>},
        {ItemScriptTypeConst::TREASURE_KEY, Make<TreasureKeyItem>},
        {ItemScriptTypeConst::TREASURE_KEY_BOX, Make<TreasureKeyBoxItem>},
        {ItemScriptTypeConst::PAINT_BOARD, Make<PaintBoardItem>},
        {ItemScriptTypeConst::PAINT_BRUSH, Make<PaintBrushItem>},
        {ItemScriptTypeConst::BOARD_ERASER, Make<BoardEraserItem>},
        {ItemScriptTypeConst::THERMOOMETER, Make<ThermometerItem>},
        {ItemScriptTypeConst::THERMOOMETER_B, Make<ThermometerBItem>},
        {ItemScriptTypeConst::FOOD, Make<FoodItem>},
        {ItemScriptTypeConst::CUP, Make<CupItem>},
        {ItemScriptTypeConst::FEEDER, Make<FeederItem>},
        {ItemScriptTypeConst::WATER_DISPENSER, Make<WaterDispenserItem>},
        {ItemScriptTypeConst::FAUCET, Make<FaucetItem>},
        {ItemScriptTypeConst::WATER, Make<WaterItem>},
        {ItemScriptTypeConst::KETTLE, Make<KettleItem>},
        {ItemScriptTypeConst::ROPE, Make<RopeItem>},
        {ItemScriptTypeConst::LINK_ROPE, Make<LinkRopeItem>},
        {ItemScriptTypeConst::MEDICINE_MACHINE, Make<MedicineMachineItem>},
        {ItemScriptTypeConst::MEDICINE_CONVEYOR, Make<MedicineConveyorItem>},
        {ItemScriptTypeConst::MEDICINE_PACKER, Make<MedicinePackerItem>},
        {ItemScriptTypeConst::ELEMENT_CREATOR, Make<ElementCreatorItem>},
        {ItemScriptTypeConst::OPERATION_BED, Make<OperationBedItem>},
        {ItemScriptTypeConst::OPERATION_MACHINE, Make<OperationMachineItem>},
        {ItemScriptTypeConst::OPERATION_DISPLAYER, Make<OperationDisplayerItem>},
        {ItemScriptTypeConst::OPERATION_LAMP, Make<OperationLampItem>},
        {ItemScriptTypeConst::OPERATION_ECG, Make<OperationECGItem>},
    };
    // The same map goes out by constant reference each time, so it is not copied and callers
    // cannot add rows while the game runs.
    return table;
}

// For the code CUP the lookup finds Make of CupItem, which adds a CupItem to the object and
// returns it as a BaseItem. Nothing here checks whether the object already carries an item, so it
// is up to the caller to ask for a node's kind once. The caller sees only the base type; what sets
// the kinds apart has to be reached through BaseItem or by a cast.
BaseItem* ItemFactory::AddKind(int scriptType, engine::Node& object) {
    const auto& table = Table();
    // A search with find leaves the table alone and reports a missing code as end. The index
    // operator would not compile on a constant map, since it inserts what it does not find, and at
    // would throw for an unknown code.
    auto row = table.find(scriptType);
    // The end test has to come first, as there is no row to read behind it. An unknown code is not
    // treated as an error: nothing is logged or thrown, and the item still gets a component, so
    // the caller needs no branch of its own for it. The other side of this is that a forgotten row
    // shows up only as an item that lacks its kind's behaviour. A code is thus worth checking
    // against the table first when an item seems to do nothing special.
    return row == table.end() ? Make<BaseItem>(object) : row->second(object);
}
