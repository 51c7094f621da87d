/*
 * Runs a claw that fetches a piece from a tray and a button that zaps the held copy into a new
 * item. A quick tap on a piece starts the claw's eight stages in UpdateClaw, which end with a copy
 * hanging on the claw point. The button starts a timed zap, and when it ends with the claw at rest
 * and holding something, MakeElement replaces the copy with an item. LateTick advances the
 * button's bounce, the zap and the claw separately. What is held and which pieces are gone is
 * saved and rebuilt in Init.
 */
#include "kinds/hospital/lab/element_creator_item.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/layer_const.h"
#include "framework/consts/path_const.h"
#include "framework/effects/effect_manager.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"
#include "items/touch_event_data.h"

namespace {

constexpr float SPRITE_REST_Y = 0.455f;       // the button's cap's local y at full height
constexpr float CLAW_TRAVEL_SPEED = 0.5f;     // units per second, across
constexpr float CARRY_SPEED = 1.0f;           // units per second of a gripped copy onto the claw point
constexpr float WAIT_SECONDS = 0.5f;          // the claw's pauses and its gripping
constexpr float DROP_SECONDS = 1.0f;          // the claw's way down, and as long up
constexpr float SPRING_RATE = 4.0f;           // half swings per second of the button's bounce
constexpr float ZAP_EFFECT_DEPTH = 0.00005f;  // the zap shows this far in front of the claw
constexpr glm::vec3 PUFF_OFFSET{0.0f, 0.1f, -0.0004f};
constexpr int FIRST_FORM = 2, LAST_FORM = 3;  // the made element: its piece's name, the last character one of these

}  // namespace

void ElementCreatorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    engine::Node* m = model.Get();
    btnElectric.Find(m, "Front/BtnElectric");
    if (engine::Node* button = btnElectric.GetNode()) {
        btnElectricSpring.Reset(button->Find("Spring"));
        btnElectricSprite.Reset(button->Find("Sprite"));
    }
    clamp.Reset(m ? m->Find("Clamp") : nullptr);
    if (clamp) {
        leftClamp.Reset(clamp->Find("Left"));
        rightClamp.Reset(clamp->Find("Right"));
        clampPoint.Reset(clamp->Find("Point"));
    }
    elements.Reset(m ? m->Find("Elements") : nullptr);
    if (elements)
        for (engine::Node* piece : elements->Children()) piece->SetLayer(LayerConst::ITEM_CHECK_AREA);
    checkPoint.Reset(m ? m->Find("CheckPoint") : nullptr);
    // Both records are read before the two calls below, which rebuild the held copy and the gaps
    // in the tray from them.
    useIndexs = Archive().intList;
    selectElementIndex = Archive().state;
    CreateSelectElement(true);
    InitElements();
}

// With isPlaceZero, as on loading, the copy sits on the claw point at once and the claws are shut.
// Without it the copy keeps its offset, and stage 5 of the claw carries it in.
void ElementCreatorItem::CreateSelectElement(bool isPlaceZero) {
    // selectElementIndex counts from 1 and 0 means nothing is held, so 3 stands for child 2.
    if (selectElementIndex < 1 || !elements || !clampPoint) return;
    engine::Node* piece = elements->Child(static_cast<size_t>(selectElementIndex - 1));
    if (!piece) return;
    engine::Node* copy = piece->Clone(elements.Get());
    copy->SetParent(clampPoint.Get());
    copy->SetLocalScale({1.0f, 1.0f});
    // MakeElement builds the new item's id from this name, so the copy must carry the piece's own.
    copy->SetName(piece->Name());
    copy->SetActive(true);
    // The piece is hidden, not destroyed, so its siblings keep the child indexes that the saved
    // record relies on.
    piece->SetActive(false);
    clampElement.Reset(copy);
    if (isPlaceZero) {
        copy->SetLocalPosition(glm::vec3(0.0f));
        SetClampAngles(CLAMP_TAKE_ANGLE, -CLAMP_TAKE_ANGLE);
    } else {
        glm::vec3 local = copy->LocalPosition();
        copy->SetLocalPosition(glm::vec3(local.x, local.y, 0.0f));
    }
}

void ElementCreatorItem::InitElements() {
    if (!elements) return;
    // Negative entries are skipped before the cast, which would turn them into huge indexes.
    for (int index : useIndexs)
        if (engine::Node* piece = index >= 0 ? elements->Child(static_cast<size_t>(index)) : nullptr)
            piece->SetActive(false);
}

// The piece's own child index, whatever pieces before it are gone, is what the record keeps.
void ElementCreatorItem::SelectElement() {
    // Anything that is no longer a direct child of the tray is refused, because its sibling index
    // would mean nothing in the record.
    engine::Node* piece = touchElement.Get();
    if (!piece || !elements || piece->Parent() != elements.Get()) return;
    int index = piece->SiblingIndex();
    // The two records count differently: for the third piece selectElementIndex becomes 3, while
    // useIndexs gets 2.
    selectElementIndex = index + 1;
    if (std::find(useIndexs.begin(), useIndexs.end(), index) == useIndexs.end()) useIndexs.push_back(index);
}

void ElementCreatorItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // One piece at a time: taps are ignored while the claw is moving or still holds a copy.
    if (anim != Anim::Static || clampElement) return;
    engine::Node* hit = Button::NodeAt(touch.curPos);
    if (!hit || !elements || hit->Parent() != elements.Get()) return;
    touchElement.Reset(hit);
    animStage = 0;
    anim = Anim::Clamp;
    animTimer = 0;
    AudioManager::Instance().PlaySound(AudioConst::ELEMENT_CREATOR_1);
}

void ElementCreatorItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    // Cleared first, so that letting go after an ignored press does not start the bounce.
    isTouchBtnElectric = false;
    if (!btnElectric.IsPressedAt(touch.curPos) || isPlayElectricEfc) return;
    SetBtnScale(SPRING_START_VAL);
    isTouchBtnElectric = true;
    // Stops a bounce still running from the last press, which would otherwise overwrite the
    // pressed scale in the next frame.
    btnAnim = BtnAnim::Static;
    isPlayElectricEfc = true;
    electricTimer = 0;
    engine::Node* zapAt = model ? model->Find("ElectriPoint") : nullptr;
    const std::string& effect = itemData()->effect;
    if (zapAt && !effect.empty()) {
        glm::vec3 at = zapAt->Position();
        float z = (clampPoint ? clampPoint->Position().z : at.z) - ZAP_EFFECT_DEPTH;
        EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + effect, glm::vec3(at.x, at.y, z),
                                             ZAP_SECONDS);
    }
    PlayElectricSound();
}

void ElementCreatorItem::PlayElectricSound() {
    AudioManager::Instance().PlaySound(AudioConst::ELECTRIC_1);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
}

void ElementCreatorItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    if (!isTouchBtnElectric) return;
    // springVal is how far the next swing goes past full height. The first target is 1 plus this
    // value, and each later swing is smaller by SPRING_MINUS_VAL.
    springVal = 1 - SPRING_START_VAL - SPRING_MINUS_VAL;
    springCurVal = SPRING_START_VAL;
    springUp = true;
    springEndVal = springVal + 1;
    // The speed equals the distance to cover, so with SPRING_RATE at 4 each half swing takes 0.25
    // s whatever its size.
    springSpeed = springEndVal - SPRING_START_VAL;
    btnAnim = BtnAnim::Spring;
    isTouchBtnElectric = false;
}

void ElementCreatorItem::SetBtnScale(float scale) {
    if (engine::Node* spring = btnElectricSpring.Get()) {
        glm::vec2 s = spring->LocalScale();
        spring->SetLocalScale({s.x, scale});
    }
    if (engine::Node* sprite = btnElectricSprite.Get()) {
        glm::vec3 local = sprite->LocalPosition();
        // The cap is moved rather than squashed: at scale 0.5 it sits at 0.2275, half its full
        // height.
        sprite->SetLocalPosition(glm::vec3(local.x, scale * SPRITE_REST_Y, local.z));
    }
}

void ElementCreatorItem::SetClampAngles(float left, float right) {
    if (leftClamp) leftClamp->SetLocalRotation(left);
    if (rightClamp) rightClamp->SetLocalRotation(right);
}

void ElementCreatorItem::LateTick() {
    float dt = engine::Time::Delta();
    UpdateSpring(dt);
    UpdateZap(dt);
    UpdateClaw(dt);
}

void ElementCreatorItem::UpdateSpring(float dt) {
    if (btnAnim != BtnAnim::Spring) return;
    springCurVal = engine::MoveTowards(springCurVal, springEndVal, springSpeed * SPRING_RATE * dt);
    SetBtnScale(springCurVal);
    if (springCurVal != springEndVal) return;
    springVal -= SPRING_MINUS_VAL;
    // Targets alternate below and above full height: after a rise the next is 1 - springVal, after
    // a fall 1 + springVal.
    springEndVal = springUp ? 1 - springVal : 1 + springVal;
    springSpeed = std::abs(springEndVal - springCurVal);
    springUp = !springUp;
    if (springVal < 0) btnAnim = BtnAnim::Static;
}

void ElementCreatorItem::UpdateZap(float dt) {
    if (!isPlayElectricEfc) return;
    electricTimer += dt;
    if (electricTimer < ZAP_SECONDS) return;
    isPlayElectricEfc = false;
    // A zap that ends while the claw is empty or still moving makes nothing and is not remembered.
    // A copy in the claw stays there for a later press.
    if (clampElement && anim == Anim::Static) MakeElement();
}

// Needs a held copy, which UpdateZap has checked. The copy is used up even if no item could be
// created.
void ElementCreatorItem::MakeElement() {
    engine::Node* copy = clampElement.Get();
    std::string name = copy->Name();
    // Swaps the last character of the name for the drawn number: a piece called "Part1" with a
    // draw of 2 gives "Part2". An empty name leaves just the number.
    std::string id =
        name.substr(0, name.empty() ? 0 : name.size() - 1) + std::to_string(engine::Random::Int(FIRST_FORM, LAST_FORM));
    ItemRegistry* registry = ItemRegistry::Current();
    BaseItem* made = registry ? registry->CreateItem(id, glm::vec2(copy->Position()), GameConst::LAYER_SCENE) : nullptr;
    if (made) {
        made->DropDown(glm::vec2((checkPoint ? checkPoint.Get() : GetNode())->Position()), true);
        ItemMaking::Pop(made->GetNode()->Position() + PUFF_OFFSET, ItemMaking::PUFF_SECONDS);
    }
    copy->Destroy();
    clampElement.Reset();
    SetClampAngles(CLAMP_NORMAL_ANGLE, CLAMP_NORMAL_ANGLE);
    // Only the held piece is forgotten; its entry in useIndexs stays, so the tray place is still
    // empty after loading.
    selectElementIndex = 0;
}

void ElementCreatorItem::NextStage(const char* sound) {
    // Each stage measures its own time from 0, so the timer must be reset with every step.
    animTimer = 0;
    ++animStage;
    if (sound) AudioManager::Instance().PlaySound(sound);
}

void ElementCreatorItem::UpdateClaw(float dt) {
    if (anim != Anim::Clamp || !touchElement || !clamp) {
        // If the tapped piece disappears during the run, the run ends here, as there is no longer
        // a place to steer to.
        if (anim == Anim::Clamp && !touchElement) anim = Anim::Static;
        return;
    }
    animTimer += dt;
    glm::vec3 at = clamp->LocalPosition();
    // The piece's x and the claw's x are compared as local values, so their parents must line up
    // across. MoveTowards lands exactly on the goal, which makes the equality test work.
    auto moveClawX = [&](float x) {
        at.x = engine::MoveTowards(at.x, x, CLAW_TRAVEL_SPEED * dt);
        clamp->SetLocalPosition(at);
        return at.x == x;
    };
    // Height follows the stage's time rather than a speed: 0.25 s into the stage the claw is a
    // quarter of the way.
    auto moveClawY = [&](float from, float to) {
        at.y = engine::Lerp(from, to, animTimer / DROP_SECONDS);
        clamp->SetLocalPosition(at);
        return animTimer >= DROP_SECONDS;
    };
    float grip = std::min(animTimer / WAIT_SECONDS, 1.0f);  // the claws close and open in the half-second stages
    // In order: across to the piece, pause, down, pause, close the claws, carry the copy in, up,
    // and back to the resting place.
    switch (animStage) {
        case 0:
            if (moveClawX(touchElement->LocalPosition().x)) NextStage(nullptr);
            break;
        case 1:
            if (animTimer >= WAIT_SECONDS) NextStage(AudioConst::ELEMENT_CREATOR_2);
            break;
        case 2:
            if (moveClawY(MAX_CLAMP_Y, MIN_CLAMP_Y)) NextStage(nullptr);
            break;
        case 3:
            if (animTimer >= WAIT_SECONDS) NextStage(AudioConst::ELEMENT_CREATOR_1);
            break;
        case 4:
            SetClampAngles(engine::Lerp(0.0f, CLAMP_TAKE_ANGLE, grip), engine::Lerp(0.0f, -CLAMP_TAKE_ANGLE, grip));
            if (animTimer >= WAIT_SECONDS) {
                // The choice must be recorded first, because CreateSelectElement finds the piece
                // through selectElementIndex.
                SelectElement();
                CreateSelectElement(false);
                NextStage(nullptr);
            }
            break;
        case 5:
            if (engine::Node* copy = clampElement.Get()) {
                glm::vec3 local = copy->LocalPosition();
                glm::vec2 away(local);
                float left = glm::length(away);
                float step = CARRY_SPEED * dt;
                // Shortens the offset by one step in a straight line: 0.2 away with a step of 0.1
                // leaves 0.1. Taking the rest at once when it is within a step also avoids
                // dividing by zero.
                glm::vec2 toward = left <= step ? glm::vec2(0.0f) : away * (1 - step / left);
                copy->SetLocalPosition(glm::vec3(toward, local.z));
            } else {
                // Nothing was gripped, so the claws open again and go up empty.
                SetClampAngles(engine::Lerp(CLAMP_TAKE_ANGLE, 0.0f, grip), engine::Lerp(-CLAMP_TAKE_ANGLE, 0.0f, grip));
            }
            if (animTimer >= WAIT_SECONDS) NextStage(AudioConst::ELEMENT_CREATOR_2);
            break;
        case 6:
            if (moveClawY(MIN_CLAMP_Y, MAX_CLAMP_Y)) NextStage(AudioConst::ELEMENT_CREATOR_1);
            break;
        // Stage 7. Only when the claw is back does anim become Static, which lets a zap use the
        // copy and, once the claw is empty, a new tap count.
        default:
            if (moveClawX(NORMAL_CLAMP_X)) {
                animStage = 0;
                anim = Anim::Static;
                touchElement.Reset();
            }
            break;
    }
}

bool ElementCreatorItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    // Only after a successful attach, so a machine that was refused keeps its colliders.
    if (item->ScriptType() == ItemScriptTypeConst::ELECTRIC_MACHINE) item->SetAllCollidersEnabled(false);
    return true;
}

void ElementCreatorItem::ReleaseAttachItem(BaseItem* item) {
    // Asked before the base call, which may clear the parent. Without it, releasing a machine that
    // does not hang here would switch its colliders on.
    bool wasHeld = item && item->ParentItem() == this;
    BaseItem::ReleaseAttachItem(item);
    if (wasHeld && item->ScriptType() == ItemScriptTypeConst::ELECTRIC_MACHINE) item->SetAllCollidersEnabled(true);
}

void ElementCreatorItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // Init reads both values back. A save made before the claws have closed still holds the old
    // values, so a run cut short leaves the piece in the tray.
    obj.SetInt(AttributeName::STATE, selectElementIndex);
    obj.SetText(AttributeName::INT_LIST, PackIntList(useIndexs));
}
