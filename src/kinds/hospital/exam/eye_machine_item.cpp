/*
 * Decides what the wall screen shows from two things its step reports: the patient and the list of
 * tools. Each change to either ends in CheckDisplayer, which works the whole answer out again from
 * the current state.
 */
#include "kinds/hospital/exam/eye_machine_item.h"

#include <algorithm>

#include "data/item_data.h"
#include "engine/log.h"
#include "framework/consts/item_script_type_const.h"
#include "items/parts/script_params.h"
#include "kinds/hospital/exam/eye_machine_displayer_item.h"

EyeMachineItem::EyeMachineItem() {
    displayer.ByScriptType(ItemScriptTypeConst::EYE_MACHINE_DISPLAYER);
}

void EyeMachineItem::AddEyeTestTool(BaseItem* item) {
    eyeTestTools.Prune();
    // An item reported twice keeps its first place in the order, which matters because the last
    // one supplies the picture.
    if (item && !eyeTestTools.Contains(item)) eyeTestTools.Add(item);
    CheckDisplayer();
}

void EyeMachineItem::RemoveEyeTestTool(BaseItem* item) {
    eyeTestTools.Remove(item);
    CheckDisplayer();
}

void EyeMachineItem::SetTargetCharacter(BaseItem* item) {
    targetCharacter.Reset(item);
    CheckDisplayer();
}

int EyeMachineItem::PictureNumber() const {
    BaseItem* card = eyeTestTools.Last();
    if (!card || !card->itemData() || card->itemData()->scriptParams.empty()) return 0;
    const std::string& params = card->itemData()->scriptParams;
    // A text such as "12,3,4" has two commas, so three fields, and yields picture 12. Any other
    // field count gives 0, the number for no picture, without a warning.
    size_t commas = static_cast<size_t>(std::count(params.begin(), params.end(), ','));
    if (commas + 1 != CARD_FIELDS) return 0;
    auto fields = ScriptParams::WholeNumbers(params.substr(0, params.find(',')));
    if (!fields || fields->size() != 1) {
        engine::Log::Warning("picture card {} shows nothing: \"{}\" does not begin with a picture number", card->Id(),
                             params);
        return 0;
    }
    return fields->front();
}

void EyeMachineItem::CheckDisplayer() {
    auto* screen = displayer.As<EyeMachineDisplayerItem>();
    if (!screen) return;
    // Without a patient the screen only goes dark and keeps its picture number.
    if (!targetCharacter) {
        screen->SetDisplayerActive(false);
        return;
    }
    // The picture is set before the screen goes on. This also draws new sharp places, so a patient
    // or card arriving or a card leaving means setting the sliders again.
    screen->SetImageId(PictureNumber());
    screen->SetDisplayerActive(true);
}
