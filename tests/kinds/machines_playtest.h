/*
 * Base fixture for playing the toy shop: it sets the fixture resources and registers the shop's
 * item kinds, so that Open can build them. A script type found in an item's record is matched to a
 * row here, and that row makes the C++ class. Test fixtures derive from it and add their own
 * lookups.
 */
#pragma once
#include "engine/node.h"
#include "framework/consts/item_script_type_const.h"
#include "kind_playtest.h"
#include "kinds/unselected/curtains/curtain_b_item.h"
#include "kinds/unselected/curtains/curtain_item.h"
#include "kinds/unselected/curtains/curtain_rope_item.h"
#include "kinds/unselected/curtains/sliding_door_item.h"
#include "kinds/unselected/machines/brush_item.h"
#include "kinds/unselected/machines/camera_item.h"
#include "kinds/unselected/machines/clothing_machine_item.h"
#include "kinds/unselected/machines/gashapon_item.h"
#include "kinds/unselected/machines/gashapon_machine_item.h"
#include "kinds/unselected/machines/packer_item.h"
#include "kinds/unselected/machines/slot_machine_item.h"
#include "kinds/unselected/machines/tissue_box_item.h"
#include "scene/play/item_factory.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Place;
using test_support::Where;

/// The toy shop and photo corner of the fifth fixture place, with the factory giving the shop's kinds to their script
/// types for as long as the test runs.
struct MachinesPlaytest : KindPlaytest {
    static constexpr int TOY_SHOP = 5;

    // Set in the constructor so that the path is in place before a test body calls Open.
    MachinesPlaytest() { resources = MENDWELL_FIXTURE_RESOURCES; }

    // Held as a member, so the rows last as long as the fixture object and are there before a test
    // body starts. A further kind used by the shop needs its header above and its own row here;
    // the script type is the key and Make supplies the matching class.
    ItemFactory::ExtraRows rows{{
        {ItemScriptTypeConst::CURTAIN, ItemFactory::Make<CurtainItem>},
        {ItemScriptTypeConst::CURTAIN_ROPE, ItemFactory::Make<CurtainRopeItem>},
        {ItemScriptTypeConst::CURTAIN_B, ItemFactory::Make<CurtainBItem>},
        {ItemScriptTypeConst::SLIDING_DOOR, ItemFactory::Make<SlidingDoorItem>},
        {ItemScriptTypeConst::CLOTHING_MACHINE, ItemFactory::Make<ClothingMachineItem>},
        {ItemScriptTypeConst::SLOT_MACHINE, ItemFactory::Make<SlotMachineItem>},
        {ItemScriptTypeConst::GASHAPON_MACHINE, ItemFactory::Make<GashaponMachineItem>},
        {ItemScriptTypeConst::GASHAPON, ItemFactory::Make<GashaponItem>},
        {ItemScriptTypeConst::TISSUE_BOX, ItemFactory::Make<TissueBoxItem>},
        {ItemScriptTypeConst::PACKER, ItemFactory::Make<PackerItem>},
        {ItemScriptTypeConst::CAMERA, ItemFactory::Make<CameraItem>},
        {ItemScriptTypeConst::BRUSH, ItemFactory::Make<BrushItem>},
    }};
};
