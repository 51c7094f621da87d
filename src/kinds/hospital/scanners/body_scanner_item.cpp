/*
 * Turns the chosen mode, the presence of a patient and the bites she takes into calls on the wall
 * screen. SetState lights the matching button and goes on to CheckScannerState, which picks the
 * panel; attaching and releasing a child end there too. Bites arrive through OnChildDoThing and
 * start an animation on the panel already showing. Only the mode is saved, since the panel can be
 * worked out from it and the children.
 */
#include "kinds/hospital/scanners/body_scanner_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/item_type_const.h"
#include "items/parts/item_making.h"
#include "items/touch_event_data.h"
#include "kinds/hospital/scanners/body_scanner_displayer_item.h"

namespace {

constexpr glm::vec3 PILL_SPARKLE_OFFSET{0.0f, 0.7f, -0.003f};  // from the eater's feet: at her tummy, in front
constexpr double BUTTON_Z = -0.00001;                          // the buttons lie just in front of the arch

}  // namespace

void BodyScannerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    displayer.ByScriptType(ItemScriptTypeConst::BODY_SCANNER_DISPLAYER);
    btnGame1.Find(model.Get(), "BtnGame1");
    btnGame2.Find(model.Get(), "BtnGame2");
    for (const Button* button : {&btnGame1, &btnGame2})
        if (engine::Node* shown = button->GetNode()) shown->SetLocalZ(BUTTON_Z);
    // Any archived value but Game2's 1 falls back to Game1, so an unknown number cannot become a
    // mode.
    state = Archive().state == static_cast<int>(State::Game2) ? State::Game2 : State::Game1;
    // Needs the buttons and the screen looked up above, because it sets the lights and the panel
    // as well as the mode.
    SetState(state);
}

void BodyScannerItem::SetState(State val) {
    state = val;
    for (const auto& [button, chosen] : {std::pair{&btnGame1, State::Game1}, std::pair{&btnGame2, State::Game2}})
        if (engine::Node* shown = button->GetNode())
            if (engine::Node* light = shown->Find("Sprite")) light->SetActive(state == chosen);
    CheckScannerState();
}

// The screen calls this from its own Init too, so whichever of the pair is ready last brings the
// panel up to date. Each call restarts the panel: a pill dissolving or markers travelling at that
// moment are cut off.
void BodyScannerItem::CheckScannerState() {
    auto* screen = displayer.As<BodyScannerDisplayerItem>();
    if (!screen) return;
    if (ChildItems().empty())
        screen->SetDisplayerType(BodyScannerDisplayerItem::DARK);
    else
        screen->SetDisplayerType(state == State::Game1 ? BodyScannerDisplayerItem::TUMMY
                                                       : BodyScannerDisplayerItem::GUT);
}

bool BodyScannerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    bool attached = BaseItem::AttachItem(item, depthType, how, updatePosition);
    // Checked after the base call, when the new child is counted; a refused item leaves the screen
    // and its animation alone.
    if (attached) CheckScannerState();
    return attached;
}

void BodyScannerItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    // The child must be gone from the list first, or the screen would stay lit after the last one
    // leaves.
    CheckScannerState();
}

void BodyScannerItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    // Pressing the button of the mode already chosen still runs SetState and so restarts its
    // panel. A touch off both buttons returns before the click sound.
    if (btnGame1.IsPressedAt(touch.curPos))
        SetState(State::Game1);
    else if (btnGame2.IsPressedAt(touch.curPos))
        SetState(State::Game2);
    else
        return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
}

void BodyScannerItem::OnChildDoThing(BaseItem* item, ChildDoThingType type, void* parms) {
    BaseItem::OnChildDoThing(item, type, parms);
    auto* eaten = static_cast<BaseItem*>(parms);
    // The pointer is used as an item only for Eat, which must therefore always carry a BaseItem;
    // for other messages it is never followed.
    if (type != ChildDoThingType::Eat || !eaten) return;
    auto* screen = displayer.As<BodyScannerDisplayerItem>();
    if (!screen) return;
    // In the gut mode any food sends a marker; the tummy below answers to pills alone, and an item
    // without data counts as none.
    if (state == State::Game2) {
        screen->PlayGame2Anim();
        return;
    }
    if (!eaten->itemData() || eaten->itemData()->type != ItemTypeConst::PILL) return;
    engine::Node* pillModel = eaten->Model();
    // A pill without a model or renderer still plays the dissolve, only with no picture.
    screen->PlayGame1Anim(pillModel ? pillModel->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr);
    AudioManager::Instance().PlaySound(AudioConst::BLINK);
    // The sparkle belongs at the eater, not at the pill or the scanner.
    if (item && item->GetNode())
        ItemMaking::Sparkle(item->GetNode()->Position() + PILL_SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
}

void BodyScannerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
