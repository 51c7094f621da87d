/*
 * Handles the stacking, breaking and browning of food. Stacking runs from ScriptCheckCollsEnd,
 * which finds a partner, swaps both pieces for their prepared forms where they have one, and hangs
 * one on the other. Breaking is decided in TouchUp and carried out in FreeFallComplete, with
 * `isChangeWhenFall` carrying the decision between them. Burning changes `bodyColor` in steps and
 * passes on to the children that can burn. A swap through the registry replaces the item, so the
 * code after it goes on with the returned one.
 */
#include "kinds/everyday/food/food_item.h"

#include <vector>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/item_type_const.h"
#include "items/depth_system.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"

namespace {

namespace Script = ItemScriptTypeConst;

constexpr float PUFF_RISE = 0.2f;       // units above the food
constexpr double PUFF_DEPTH = 0.0014;   // in front of the stack
constexpr const char* BREAKABLE = "1";  // the free parameter of food that breaks when it falls

bool IsHeld(BaseItem::AttachType type) {
    return type == BaseItem::AttachType::LeftHandTake || type == BaseItem::AttachType::RightHandTake;
}

}  // namespace

void FoodItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (model) modelSprite.Reset(model->GetComponent<engine::SpriteRenderer>());
    const Color32& stored = Archive().bodyColor;
    // A stored colour with a zero in any channel is taken as none, and the food keeps its default
    // white: (255, 190, 0) would not be restored.
    if (stored.r != 0 && stored.g != 0 && stored.b != 0) SetColor(stored);
}

void FoodItem::SetColor(Color32 color) {
    bodyColor = color;
    if (engine::SpriteRenderer* sprite = modelSprite.Get()) sprite->color = color.Tint();
}

void FoodItem::SetEfcColor(engine::Node* efc, Color32 color) {
    if (!efc) return;
    std::vector<engine::ParticleSystem*> emitters;
    efc->GetComponentsInChildren(emitters, true);
    for (engine::ParticleSystem* emitter : emitters) emitter->SetStartColor(color.Tint());
}

bool FoodItem::IsStackFood() const {
    return itemData() && itemData()->type == ItemTypeConst::STACK_FOOD;
}

bool FoodItem::IsBreakable() const {
    return itemData() && itemData()->scriptParams == BREAKABLE;
}

// --- stacking ---

bool FoodItem::InGroundOrHand() {
    // Climbs past the food below to whatever the stack rests on. A slice on bread in a character's
    // hand passes; the same slice on bread that hangs on some other item does not.
    BaseItem* up = ParentItem();
    while (up && up->ScriptType() == Script::FOOD) up = up->ParentItem();
    return !up || up->ScriptType() == Script::CHARACTER;
}

bool FoodItem::CanStackUp() {
    // The empty-children test lets only the top piece of a stack take another.
    return ChildItems().empty() && InGroundOrHand();
}

BaseItem* FoodItem::FindPartner() {
    // Walks a copy, so a change to `itemColls` meanwhile cannot upset the loop; the first piece
    // that fits wins.
    for (const ColliderData& c : std::vector<ColliderData>(itemColls)) {
        auto* food = dynamic_cast<FoodItem*>(c.item.Get());
        // Nothing that this food carries, at any depth: a piece of its own stack would hang the stack on itself.
        if (!food || food == this || ContainsChild(food) || !food->IsStackFood()) continue;
        if (food->CanStackUp()) return food;
    }
    return nullptr;
}

BaseItem* FoodItem::PreparePartner(BaseItem* partner) {
    ItemRegistry* registry = ItemRegistry::Current();
    const std::string& changeId = partner->itemData()->changeId;
    if (!registry || changeId.empty() || !partner->ChildItems().empty()) return partner;
    engine::Handle<BaseItem> holder;
    // Depth, hold and position are read before ChangeItem, because the old partner must not be
    // used once it has been replaced.
    DepthType depthType = partner->Depth()->GetDepthType();
    AttachType held = partner->GetAttachType();
    if (partner->ParentItem() && partner->ParentItem()->ScriptType() == Script::CHARACTER && IsHeld(held))
        holder.Reset(partner->ParentItem());
    glm::vec2 at = glm::vec2(partner->GetNode()->Position());
    BaseItem* prepared = registry->ChangeItem(partner, changeId);
    if (!prepared) return partner;
    // Only a place in a character's hand is restored by attaching; in other cases the prepared
    // form is dropped at the old position.
    if (holder)
        holder->AttachItem(prepared, depthType, held, true);
    else
        prepared->DropDown(at, true);
    return prepared;
}

bool FoodItem::ScriptCheckCollsEnd() {
    if (!IsStackFood()) return false;
    // The partner is sought before anything is swapped, since the search uses this item's own
    // colliders and a food without a partner must stay unprepared.
    BaseItem* partner = FindPartner();
    if (!partner) return false;
    BaseItem* self = this;
    ItemRegistry* registry = ItemRegistry::Current();
    // A piece that already carries something keeps its form. After a successful change `self` is
    // the new item, and the steps below must use it instead of `this`.
    if (registry && !itemData()->changeId.empty() && ChildItems().empty())
        if (BaseItem* prepared = registry->ChangeItem(this, itemData()->changeId)) self = prepared;
    partner = PreparePartner(partner);
    if (!partner->AttachItem(self, DepthType::Front, AttachType::StackUp, true)) {
        // The partner may have turned into something that takes nothing: the piece lands as any dropped thing.
        if (self == this) return false;
        self->DropDown(glm::vec2(self->GetNode()->Position()), true);
        return true;
    }
    partner->Depth()->SortBaseNode();
    Pop(glm::vec2(self->GetNode()->Position()), partner->GetNode()->WorldZ());
    return true;
}

bool FoodItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!item || item->ParentItem() || !CanHangItem(item)) return false;
    // The stack point becomes the parent first, so that local (0, 0) means the stack point and the
    // piece lands exactly on it.
    if (type == AttachType::StackUp) {
        item->SetParent(GetStackPoint());
        if (updatePosition) item->SetLocalPosition(0, 0);
    }
    return BaseItem::AttachItem(item, depthType, type, updatePosition);
}

void FoodItem::Pop(glm::vec2 at, double z) {
    glm::vec3 where{at.x, at.y + PUFF_RISE, static_cast<float>(z - PUFF_DEPTH)};
    ItemMaking::Pop(where, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(where, ItemMaking::SPARKLE_SECONDS);
}

// --- breaking ---

void FoodItem::TouchUp(TouchEventData& touch) {
    // The base goes first, because the tests below read the kind of movement and the end point of
    // the fall that follows the release.
    BaseItem::TouchUp(touch);
    if (!IsBreakable() || moveAnimType != MoveAnimType::FreeFall || itemData()->changeId.empty() ||
        !ChildItems().empty())
        return;
    // Let go at y = 2.0 above an end point of 0.5, the food falls 1.5 units and breaks; a fall of
    // exactly 1.4 does not break it. The rebound is turned off so that the food breaks at its
    // first landing.
    if (GetNode()->Position().y - moveEndPoint.y > BREAK_HEIGHT) {
        needRebound = false;
        isChangeWhenFall = true;
    }
}

void FoodItem::FreeFallComplete() {
    BaseItem::FreeFallComplete();
    if (!isChangeWhenFall) return;
    // Cleared before the change is tried, so if that fails the food stays whole and a later, lower
    // fall does not break it.
    isChangeWhenFall = false;
    ItemRegistry* registry = ItemRegistry::Current();
    BaseItem* broken = registry ? registry->ChangeItem(this, itemData()->changeId) : nullptr;
    if (!broken) return;
    engine::Node* at = broken->GetNode();
    broken->DropDown(glm::vec2(at->Position()), true);
    Pop(glm::vec2(at->Position()), at->WorldZ());
}

// --- cooking ---

void FoodItem::StartBurn() {
    BaseItem::StartBurn();
    burnTime = 0;
    for (BaseItem* child : ChildItems())
        if (child->itemData() && child->itemData()->canBurn) child->StartBurn();
}

void FoodItem::Burn(float time) {
    burnTime += time;
    // Time beyond the step is dropped and one call browns by one step at most, however long `time`
    // is.
    if (burnTime > BROWN_STEP_SECONDS) {
        burnTime = 0;
        // From white, green falls 255, 249 and so on to 195, then 189, which is toasted: eleven
        // steps, a little over 6.6 seconds. TOASTED has green 190, below the 191 needed here, so
        // browning ends there.
        if (bodyColor.g >= BROWN_FROM_GREEN) {
            bodyColor.g = static_cast<uint8_t>(bodyColor.g - BROWN_GREEN_STEP);
            // Blue stops at 0 instead of wrapping round: 5 becomes 0, not 252.
            bodyColor.b = static_cast<uint8_t>(bodyColor.b > BROWN_BLUE_STEP ? bodyColor.b - BROWN_BLUE_STEP : 0);
            if (bodyColor.g <= TOASTED_GREEN) bodyColor = TOASTED;
        }
        SetColor(bodyColor);
    }
    // Each child keeps its own timer and colour. One that cannot burn also shields whatever lies
    // on it.
    for (BaseItem* child : ChildItems())
        if (child->itemData() && child->itemData()->canBurn) child->Burn(time);
}

void FoodItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // White needs no record, since Init leaves the food white when it restores no colour.
    if (Color32{bodyColor.r, bodyColor.g, bodyColor.b} == Color32::White()) return;  // archives keep no alpha
    obj.SetInt(AttributeName::BODY_COLOR_R, bodyColor.r);
    obj.SetInt(AttributeName::BODY_COLOR_G, bodyColor.g);
    obj.SetInt(AttributeName::BODY_COLOR_B, bodyColor.b);
}
