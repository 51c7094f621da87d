#include "scene/play/item_factory.h"

#include "engine/node.h"
#include "framework/consts/item_script_type_const.h"
#include "items/base_item.h"
#include "kinds/everyday/lamps/eletric_brake_item.h"
#include "kinds/everyday/lamps/lamp_item.h"
#include "kinds/everyday/switches/click_anim_changer_item.h"
#include "kinds/everyday/switches/click_changer_item.h"
#include "kinds/everyday/switches/click_show_item.h"
#include "kinds/everyday/switches/drag_model_item.h"
#include "kinds/everyday/switches/rotate_item.h"
#include "kinds/everyday/switches/touch_move_item.h"

namespace {

template <typename Kind>
BaseItem* Make(engine::Node& object) {
    return object.AddComponent<Kind>();
}

}  // namespace

const std::map<int, ItemFactory::Constructor>& ItemFactory::Table() {
    // Script type -> kind class. A kind joins with one row, ItemScriptTypeConst's code and Make<ItsClass>.
    static const std::map<int, Constructor> table{
        {ItemScriptTypeConst::LAMP, Make<LampItem>},
        {ItemScriptTypeConst::ELETRIC_BRAKE, Make<EletricBrakeItem>},
        {ItemScriptTypeConst::CLICK_CHANGER, Make<ClickChangerItem>},
        {ItemScriptTypeConst::CLICK_ANIM_CHANGER, Make<ClickAnimChangerItem>},
        {ItemScriptTypeConst::CLICK_SHOW, Make<ClickShowItem>},
        {ItemScriptTypeConst::ROTATE_ITEM, Make<RotateItem>},
        {ItemScriptTypeConst::TOUCH_MOVE, Make<TouchMoveItem>},
        {ItemScriptTypeConst::DRAG_MODEL, Make<DragModelItem>},
    };
    return table;
}

BaseItem* ItemFactory::AddKind(int scriptType, engine::Node& object) {
    const auto& table = Table();
    auto row = table.find(scriptType);
    return row == table.end() ? Make<BaseItem>(object) : row->second(object);
}
