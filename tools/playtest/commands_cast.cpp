// `cast N` brings the whole cast into place N as a child would: every character of every other place goes into the
// drawer, and in place N each one is taken out of the drawer and set down in a row across the view, or across WIDTH
// units about it (`cast N WIDTH`), so that each can be seen on its own. `cast fullest` does so in the place that holds
// the most items.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/camera/camera_manager.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/base_item.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "scene/play/scene.h"

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

constexpr int FIRST_PLACE = 1;
constexpr int LAST_PLACE = 6;
constexpr float ROW_WIDTH = 11.0f;  // units across the view that the row fills unless told
constexpr float DROP_FROM = 3.0f;   // units above the camera's centre that each one falls from
constexpr int SETTLE_FRAMES = 120;

std::vector<BaseItem*> Characters(int layer) {
    std::vector<BaseItem*> found;
    for (BaseItem* item : Scene::Get().Items())
        if (item && item->ScriptType() == ItemScriptTypeConst::CHARACTER && item->Archive().layer == layer)
            found.push_back(item);
    return found;
}

/// What the drawer does with a character dropped on it: off its seat or bed, into the drawer, and whatever must stay
/// in the place left behind.
void Store(BaseItem* character) {
    if (BaseItem* holder = character->ParentItem()) holder->ReleaseAttachItem(character);
    Scene::Get().AttachItemToLayer(character, GameConst::LAYER_STORAGE_BOX);
    character->CheckDontPutOtherSceneItem();
}

/// The items of the current place outside the drawer.
size_t ItemsInPlace() {
    std::vector<BaseItem*> items = Scene::Get().Items();
    return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](BaseItem* item) {
        return item && item->Archive().layer != GameConst::LAYER_STORAGE_BOX;
    }));
}

/// Visits every place and answers the one that holds the most items.
int FullestPlace(Driver& d) {
    int fullest = FIRST_PLACE;
    size_t most = 0;
    for (int place = FIRST_PLACE; place <= LAST_PLACE; ++place) {
        d.Run("scene " + std::to_string(place));
        if (size_t count = ItemsInPlace(); count > most) most = count, fullest = place;
    }
    return fullest;
}

json Cast(Driver& d, const Args& args) {
    if (args.empty()) throw CommandError("usage: cast N|fullest [WIDTH]");
    int place = args[0] == "fullest" ? FullestPlace(d) : static_cast<int>(ParseNumber(args[0], "place"));
    if (place < FIRST_PLACE || place > LAST_PLACE) throw CommandError("no place " + args[0] + " (1 to 6)");
    float width = args.size() > 1 ? static_cast<float>(ParseNumber(args[1], "width")) : ROW_WIDTH;
    if (width < 0) throw CommandError("the row's width must not be negative");
    for (int other = FIRST_PLACE; other <= LAST_PLACE; ++other) {
        if (other == place) continue;
        d.Run("scene " + std::to_string(other));
        for (BaseItem* character : Characters(GameConst::LAYER_SCENE)) Store(character);
        d.Frames(1);
    }
    d.Run("scene " + std::to_string(place));
    std::vector<BaseItem*> waiting = Characters(GameConst::LAYER_STORAGE_BOX);
    float centre = CameraManager::Instance().GetPosition().x;
    float top = CameraManager::Instance().GetPosition().y + DROP_FROM;
    float step = waiting.size() > 1 ? width / static_cast<float>(waiting.size() - 1) : 0.0f;
    for (size_t i = 0; i < waiting.size(); ++i) {
        BaseItem* character = waiting[i];
        Scene::Get().AttachItemToLayer(character, GameConst::LAYER_SCENE);
        glm::vec2 at{centre - width / 2 + step * static_cast<float>(i), top};
        character->SetPosition(at.x, at.y);
        character->DropDown(at, true);
    }
    d.Frames(SETTLE_FRAMES);
    return {{"place", place},
            {"items", ItemsInPlace()},
            {"characters", Characters(GameConst::LAYER_SCENE).size()},
            {"in_drawer", Characters(GameConst::LAYER_STORAGE_BOX).size()}};
}

}  // namespace

void RegisterCastCommands() {
    Driver::Register("cast", Cast);
}

}  // namespace playtest
