#include "scene/play/item_factory.h"

#include "engine/node.h"
#include "framework/consts/item_script_type_const.h"
#include "items/base_item.h"
#include "kinds/everyday/containers/container_item.h"
#include "kinds/everyday/containers/double_door_cabinet_item.h"
#include "kinds/everyday/containers/push_pull_cabinet_item.h"
#include "kinds/everyday/containers/suitcase_item.h"

namespace {

template <typename Kind>
BaseItem* Make(engine::Node& object) {
    return object.AddComponent<Kind>();
}

}  // namespace

const std::map<int, ItemFactory::Constructor>& ItemFactory::Table() {
    // Script type -> kind class. A kind joins with one row, ItemScriptTypeConst's code and Make<ItsClass>.
    static const std::map<int, Constructor> table{
        {ItemScriptTypeConst::CONTAINER, Make<ContainerItem>},
        {ItemScriptTypeConst::PUSH_PULL_CABINET, Make<PushPullCabinetItem>},
        {ItemScriptTypeConst::DOUBLE_DOOR_CABINET, Make<DoubleDoorCabinetItem>},
        {ItemScriptTypeConst::SUITCASE, Make<SuitcaseItem>},
    };
    return table;
}

BaseItem* ItemFactory::AddKind(int scriptType, engine::Node& object) {
    const auto& table = Table();
    auto row = table.find(scriptType);
    return row == table.end() ? Make<BaseItem>(object) : row->second(object);
}
