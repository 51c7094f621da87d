/*
 * Shows the current pattern on the model while the "Curtain" node slides down in front with the
 * next one. ChangeNextCurtain picks the pattern and starts the slide, LateTick moves it, and at
 * the bottom the model takes the pattern over. If Init finds no "Curtain", the pattern count stays
 * 0 and no slide can start.
 */
#include "kinds/unselected/curtains/curtain_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "framework/util/trace.h"

namespace {

constexpr double CURTAIN_Z = -0.00001;  // the pattern coming down is in front of the shown one

// Adds a renderer to a node that has none, so that it can show a pattern; the result is null only
// for a null node.
engine::SpriteRenderer* RendererOf(engine::Node* node) {
    if (!node) return nullptr;
    auto* renderer = node->GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer : node->AddComponent<engine::SpriteRenderer>();
}

}  // namespace

void CurtainItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    curtain = model ? model->Find("Curtain") : nullptr;
    if (!curtain) {
        Trace::LogError(Id() + " has no curtain to change", GetNode());
        return;
    }
    curtainAmount = static_cast<int>(curtain->ChildCount());
    curtain->SetLocalZ(CURTAIN_Z);
    curtain->SetLocalPosition(glm::vec2(curtain->LocalPosition().x, UP_POSITION));
    // Shown here because SetCurtain returns at once for index 0, which curIndex already is.
    ShowPattern(model.Get(), curIndex);
    SetCurtain(Archive().state);
}

void CurtainItem::SetCurtain(int index) {
    if (index == curIndex) return;
    // With three patterns, both 3 and -1 give 0.
    curIndex = index >= 0 && index < curtainAmount ? index : 0;
    ShowPattern(model.Get(), curIndex);
}

void CurtainItem::ChangeNextCurtain() {
    // The count check also keeps the modulo below from dividing by zero.
    if (anim == Anim::Down || curtainAmount == 0) return;
    // With three patterns, 2 goes on to 0. The index changes as the slide starts, so a save in
    // mid-slide keeps the new pattern.
    curIndex = (curIndex + 1) % curtainAmount;
    ShowPattern(curtain.Get(), curIndex);
    anim = Anim::Down;
    animTimer = 0;
}

void CurtainItem::LateTick() {
    if (anim != Anim::Down || !curtain) return;
    animTimer += DOWN_SPEED * engine::Time::Delta();
    float x = curtain->LocalPosition().x;
    curtain->SetLocalPosition(glm::vec2(x, engine::Lerp(UP_POSITION, DOWN_POSITION, animTimer)));
    if (animTimer < 1) return;
    anim = Anim::Static;
    // The model takes the pattern in the same frame as the node jumps back up, so the old one
    // doesn't show again.
    ShowPattern(model.Get(), curIndex);
    curtain->SetLocalPosition(glm::vec2(x, UP_POSITION));
}

void CurtainItem::ShowPattern(engine::Node* target, int index) const {
    engine::Node* pattern = curtain ? curtain->Child(static_cast<size_t>(index)) : nullptr;
    auto* from = pattern ? pattern->GetComponent<engine::SpriteRenderer>() : nullptr;
    engine::SpriteRenderer* to = RendererOf(target);
    if (!from || !to) return;
    to->sprite = from->sprite;
    to->material = from->material;
    to->lit = from->lit;
}

void CurtainItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    if (curIndex != 0) obj.SetInt(AttributeName::STATE, curIndex);
}
