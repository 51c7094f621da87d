#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "framework/consts/item_script_type_const.h"
#include "kind_playtest.h"
#include "kinds/unselected/kitchen/break_maker_item.h"
#include "kinds/unselected/kitchen/burn_item.h"
#include "kinds/unselected/kitchen/cat_machine_box_item.h"
#include "kinds/unselected/kitchen/cat_machine_item.h"
#include "kinds/unselected/kitchen/dish_washer_item.h"
#include "kinds/unselected/kitchen/gas_stove_item.h"
#include "kinds/unselected/kitchen/grill_item.h"
#include "kinds/unselected/kitchen/ice_cream_item.h"
#include "kinds/unselected/kitchen/oven_item.h"
#include "kinds/unselected/kitchen/popcorn_cup_item.h"
#include "kinds/unselected/kitchen/popper_item.h"
#include "kinds/unselected/kitchen/refrigerator_item.h"
#include "kinds/unselected/small/effect_item.h"
#include "kinds/unselected/small/id_platform_item.h"
#include "kinds/unselected/small/jewelry_holder_item.h"
#include "kinds/unselected/small/photo_item.h"
#include "kinds/unselected/small/surfboard_item.h"
#include "kinds/unselected/small/umberlla_item.h"
#include "kinds/unselected/small/z_null_item.h"
#include "scene/play/item_factory.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Place;
using test_support::Where;

/// The fixture kitchen and play corner (place 4), with the factory giving each of its script types the kind meant for
/// it. The empty kind has no script type of its own, so the cushion's record lends it an unnamed code.
struct KitchenPlaytest : KindPlaytest {
    static constexpr int PLACE = 4;
    static constexpr int CUSHION_CODE = 39;
    // Where the camera looks, in world units, to see each corner of the place.
    static constexpr float COLD_CORNER = 6.4f;    // refrigerator, oven, dish washer
    static constexpr float GRILL_CORNER = 19.2f;  // stove, grill, grill plate
    static constexpr float SNACK_CORNER = 32.0f;  // toaster, popcorn, ice cream
    static constexpr float CAT_CORNER = 45.6f;    // cat house, bench, surfboard, the child and the umbrella
    static constexpr float STAND_CORNER = 57.6f;  // trophy stand, hat stand, bubble machine
    static constexpr float HOLD_SECONDS = 0.3f;

    KitchenPlaytest() { resources = MENDWELL_FIXTURE_RESOURCES; }

    /// Starts the game (again) on the kept data folder, in the kitchen, looking at `camera`.
    void OpenAt(float camera) {
        Open(PLACE);
        Look(camera);
    }

    void Tap(glm::vec2 at) { Run("tap " + At(at)); }
    /// Carries the item to `to`, holds it there a moment as a child does, so that it feels what it is over, and lets
    /// go.
    void Drag(const BaseItem* item, glm::vec2 to) {
        Run("drag " + Place(item) + " " + At(to) + " " + std::to_string(HOLD_SECONDS));
        Wait(1.0f);  // long enough for any fall onto a shelf to end
    }
    static std::vector<BaseItem*> Pair(const std::string& first, const std::string& second) {
        return {Scene::Get().GetItemById(first), Scene::Get().GetItemById(second)};
    }
    static bool HasSound(const std::vector<std::string>& sounds, const std::string& name) {
        for (const std::string& sound : sounds)
            if (sound == name) return true;
        return false;
    }

    ItemFactory::ExtraRows rows{{
        {ItemScriptTypeConst::REFRIGERATOR, ItemFactory::Make<RefrigeratorItem>},
        {ItemScriptTypeConst::OVEN, ItemFactory::Make<OvenItem>},
        {ItemScriptTypeConst::DISH_WASHER, ItemFactory::Make<DishWasherItem>},
        {ItemScriptTypeConst::GAS_STOVE, ItemFactory::Make<GasStoveItem>},
        {ItemScriptTypeConst::GRILL, ItemFactory::Make<GrillItem>},
        {ItemScriptTypeConst::BURN, ItemFactory::Make<BurnItem>},
        {ItemScriptTypeConst::BREAD_MAKER, ItemFactory::Make<BreakMakerItem>},
        {ItemScriptTypeConst::POPPER, ItemFactory::Make<PopperItem>},
        {ItemScriptTypeConst::POPCORN_CUP, ItemFactory::Make<PopcornCupItem>},
        {ItemScriptTypeConst::ICE_CREAM, ItemFactory::Make<IceCreamItem>},
        {ItemScriptTypeConst::CAT_MACHINE, ItemFactory::Make<CatMachineItem>},
        {ItemScriptTypeConst::CAT_MACHINE_BOX, ItemFactory::Make<CatMachineBoxItem>},
        {ItemScriptTypeConst::PHOTO, ItemFactory::Make<PhotoItem>},
        {ItemScriptTypeConst::UMBRELLA, ItemFactory::Make<UmberllaItem>},
        {ItemScriptTypeConst::SURFBOARD, ItemFactory::Make<SurfboardItem>},
        {ItemScriptTypeConst::ID_PLATFORM, ItemFactory::Make<IDPlatformItem>},
        {ItemScriptTypeConst::JEWELRY_HOLDER, ItemFactory::Make<JewelryHolderItem>},
        {ItemScriptTypeConst::EFFECT, ItemFactory::Make<EffectItem>},
        {CUSHION_CODE, ItemFactory::Make<ZNullItem>},
    }};
};
