/*
 * Adds six small item kinds to a model's configuration, one plain and five tied to a script type.
 */
#include "support/archived_items.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "framework/consts/item_script_type_const.h"

namespace test_support {

void AddArchiveKinds(SceneModel& model) {
    namespace Script = ItemScriptTypeConst;
    for (auto [id, scriptType] :
         std::initializer_list<std::pair<const char*, int>>{{"chair", 0},
                                                            {"kid", Script::CHARACTER},
                                                            {"maker", Script::CREATE_ITEM_MACHINE},
                                                            {"cake", Script::FOOD},
                                                            {"elevator", Script::ELEVATOR},
                                                            {"ambulance", Script::AMBULANCE}}) {
        // A new object for each kind, since the list stores shared pointers and reusing one would
        // make all entries alike.
        auto config = std::make_shared<ItemData>();
        config->id = id;
        config->scriptType = static_cast<uint8_t>(scriptType);
        // Appends without clearing, so a second call on the same model leaves twelve entries.
        model.itemConfig.push_back(config);
    }
}

}  // namespace test_support
