// Drop resolution: the contacts a dragged item records, and where it ends up when the finger lets go.
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <optional>
#include <vector>

#include "data/item_archive_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/tween.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/item_type_const.h"
#include "framework/consts/layer_const.h"
#include "framework/consts/z_axis_const.h"
#include "items/base_item.h"
#include "items/item_component_trigger.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"

namespace {

using TriggerType = ItemComponentTrigger::Type;

constexpr glm::vec2 SWALLOWED_SCALE{0.2f, 0.2f};
constexpr float SWALLOW_SECONDS = 0.35f;
constexpr float SWALLOW_JUMP_HEIGHT = 0.6f;
constexpr float IN_FRONT_GAP = 0.05f;      // units nearer to the viewer than the hiding furniture's foot
constexpr int MAX_STEPS_FORWARD = 4;       // pieces of furniture stood one before the other that a landing steps past
constexpr float SAME_FLOOR_LINE = 0.001f;  // units: feet this close stand on one line of the floor
constexpr float SLIVER = 0.25f;            // of an item's height, rising above furniture that hides the rest
constexpr float ROOM_GAP = 0.02f;          // units kept free on each side of a toy set down among others

BaseItem* ItemOn(engine::Node* hit) {
    return hit ? hit->GetComponent<BaseItem>() : nullptr;
}

bool IsHand(TriggerType type) {
    return type == TriggerType::LeftHand || type == TriggerType::RightHand;
}

struct Box {
    glm::vec2 low, high;
    bool Holds(const Box& other) const {
        return low.x <= other.low.x && low.y <= other.low.y && other.high.x <= high.x && other.high.y <= high.y;
    }
};

std::optional<Box> WorldBox(const engine::Collider* collider) {
    if (!collider || !collider->IsLive()) return std::nullopt;
    engine::Corners corners = collider->WorldCorners();
    Box box{corners[0], corners[0]};
    for (glm::vec2 c : corners) box.low = glm::min(box.low, c), box.high = glm::max(box.high, c);
    return box;
}

std::optional<Box> WorldBox(const BaseItem* item) {
    return item ? WorldBox(item->Coll()) : std::nullopt;
}

// Whether the furniture's box hides the item: it stands wholly within the box's width, and no more than a sliver of
// it, too thin to see or to take, rises above the top.
bool Hides(const Box& furniture, const Box& item) {
    float above = item.high.y - furniture.high.y;
    Box below{item.low, {item.high.x, std::min(item.high.y, furniture.high.y)}};
    return furniture.Holds(below) && above <= SLIVER * (item.high.y - item.low.y);
}

// The x nearest to `wanted` where an item `width` wide stands on the top without meeting what already stands there;
// `wanted` itself when the top has no such room.
float FreeRoomX(const Box& top, const std::vector<BaseItem*>& onTop, float wanted, float width) {
    float half = width * 0.5f + ROOM_GAP;
    std::vector<Box> taken;
    for (const BaseItem* thing : onTop)
        if (std::optional<Box> box = WorldBox(thing)) taken.push_back(*box);
    auto free = [&](float x) {
        if (x - half < top.low.x || x + half > top.high.x) return false;
        for (const Box& b : taken)
            if (x - half < b.high.x && b.low.x < x + half) return false;
        return true;
    };
    std::vector<float> candidates{wanted};
    for (const Box& b : taken) candidates.insert(candidates.end(), {b.low.x - half, b.high.x + half});
    std::optional<float> best;
    for (float x : candidates)
        if (free(x) && (!best || std::abs(x - wanted) < std::abs(*best - wanted))) best = x;
    return best.value_or(wanted);
}

}  // namespace

// --- contacts ---

void BaseItem::OnContactEnter(engine::Collider* other) {
    if (!isDrag || !other) return;
    engine::Node* hit = other->GetNode();
    switch (other->Layer()) {
        case LayerConst::ITEM: {
            BaseItem* item = ItemOn(hit->Parent());
            if (!item || item == this) return;
            for (const ColliderData& c : itemColls)
                if (c.item == item) return;
            itemColls.emplace_back(other, item);
            OnItemTriggerEnter(itemColls.back());
            return;
        }
        case LayerConst::PLATFORM_CHECK_AREA: {
            BaseItem* item = hit->Parent() ? ItemOn(hit->Parent()->Parent()) : nullptr;
            if (!item || item == this) return;
            for (const ColliderData& c : platformColls)
                if (c.coll == other) return;
            platformColls.emplace_back(other, item);
            OnPlatformCheckAreaTriggerEnter(platformColls.back());
            return;
        }
        case LayerConst::ITEM_COMPONENT: {
            auto* trigger = hit->GetComponent<ItemComponentTrigger>();
            if (!trigger) return;
            for (const ColliderData& c : itemCompColls)
                if (c.trigger == trigger) return;
            itemCompColls.emplace_back(other, trigger);
            ColliderData entry = itemCompColls.back();
            if (trigger->OnEnterCollision) trigger->OnEnterCollision(this, trigger);
            OnItemCompTriggerEnter(entry);
            return;
        }
        case LayerConst::STORAGE_BOX:
            if (!IsCharacter()) return;
            for (const auto& c : storageBoxColls)
                if (c == other) return;
            storageBoxColls.emplace_back(other);
            return;
        default:
            return;
    }
}

void BaseItem::OnContactExit(engine::Collider* other) {
    if (!isDrag || !other || StillTouches(other)) return;
    auto takeOut = [other](std::vector<ColliderData>& list) -> std::optional<ColliderData> {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->coll == other) {
                ColliderData entry = *it;
                list.erase(it);
                return entry;
            }
        }
        return std::nullopt;
    };
    switch (other->Layer()) {
        case LayerConst::ITEM:
            if (auto entry = takeOut(itemColls)) OnItemTriggerExit(*entry);
            return;
        case LayerConst::PLATFORM_CHECK_AREA:
            if (auto entry = takeOut(platformColls)) OnPlatformCheckAreaTriggerExit(*entry);
            return;
        case LayerConst::ITEM_COMPONENT:
            if (auto entry = takeOut(itemCompColls)) {
                if (ItemComponentTrigger* trigger = entry->trigger.Get(); trigger && trigger->OnExitCollision)
                    trigger->OnExitCollision(this, trigger);
                OnItemCompTriggerExit(*entry);
            }
            return;
        case LayerConst::STORAGE_BOX:
            std::erase_if(storageBoxColls, [other](const auto& c) { return c == other; });
            return;
        default:
            return;
    }
}

// The item hears the contacts of all its own colliders, its touch box and its body parts alike: one of them leaving
// `other` ends nothing while another still lies on it.
bool BaseItem::StillTouches(const engine::Collider* other) const {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    const engine::Body* own = GetNode()->GetComponent<engine::Body>();
    if (!world || !own) return false;
    for (const engine::Collider* touching : world->ContactsOf(other))
        if (touching && touching->AttachedBody() == own) return true;
    return false;
}

void BaseItem::ClearColls() {
    itemColls.clear();
    platformColls.clear();
    storageBoxColls.clear();
    // The triggers hear that the item has gone; the item's own exit hooks do not run.
    std::vector<ColliderData> touched = std::move(itemCompColls);
    itemCompColls.clear();
    for (const ColliderData& c : touched)
        if (ItemComponentTrigger* trigger = c.trigger.Get(); trigger && trigger->OnExitCollision)
            trigger->OnExitCollision(this, trigger);
}

void BaseItem::ForgetDrawerContacts() {
    storageBoxColls.clear();
}

void BaseItem::SortCollList(std::vector<ColliderData>& list) {
    auto forced = [](const ColliderData& c) { return c.item->itemData() && c.item->itemData()->collForceFront; };
    auto before = [&](const ColliderData& a, const ColliderData& b) {
        if (forced(a) != forced(b)) return forced(a);
        double za = a.coll ? a.coll->GetNode()->WorldZ() : 0.0;
        double zb = b.coll ? b.coll->GetNode()->WorldZ() : 0.0;
        return za < zb;
    };
    for (size_t pass = 0; pass + 1 < list.size(); ++pass)
        for (size_t j = list.size() - 1; j > pass; --j)
            if (list[j].item && list[j - 1].item && before(list[j], list[j - 1])) std::swap(list[j], list[j - 1]);
}

// --- resolution ---

bool BaseItem::IsOwnerUsable(const BaseItem* self, const BaseItem* owner) {
    return owner && owner->CanHangItem(self);
}

void BaseItem::CheckColls() {
    if (!itemData()) return;
    const ItemData& config = *itemData();
    if (ScriptCheckCollsStart()) return;
    if (TryPutOn(CanPlaceInHead(), static_cast<int>(TriggerType::Head), &BaseItem::CanPutHead,
                 {config.putHeadX, config.putHeadY}))
        return;
    if (TryPutOn(CanPlaceInFace(), static_cast<int>(TriggerType::Face), &BaseItem::CanPutFace,
                 {config.putFaceX, config.putFaceY}))
        return;
    if (TryPutOn(CanPlaceInBody(), static_cast<int>(TriggerType::Body), &BaseItem::CanPutBody,
                 {config.putBodyX, config.putBodyY}))
        return;
    if (TryPutOnHand() || TryHold() || TryEat() || TryThrowAway()) return;
    if ((CanPlacePlatform() && CheckPlatforms(platformColls)) || CheckWater(platformColls)) return;
    if (TryCombine()) return;
    if (ScriptCheckCollsEnd()) return;
    DropToGround();
}

void BaseItem::StartMoveToAnchor(engine::Node* anchor, glm::vec2 localPoint) {
    moveToTrans.Reset(anchor);
    moveTime = 0;
    moveAnimType = MoveAnimType::MoveToLocalPoint;
    moveEndPoint = localPoint;
}

bool BaseItem::TryPutOn(bool canPlace, int triggerType, bool (BaseItem::*ownerAccepts)(), glm::vec2 localPoint) {
    if (!canPlace) return false;
    for (const ColliderData& c : std::vector<ColliderData>(itemCompColls)) {
        ItemComponentTrigger* trigger = c.trigger.Get();
        if (!trigger || static_cast<int>(trigger->type) != triggerType || !trigger->OnAttachItem) continue;
        BaseItem* owner = trigger->owner.Get();
        if (!IsOwnerUsable(this, owner) || !(owner->*ownerAccepts)()) continue;
        if (engine::Node* anchor = trigger->OnAttachItem(this, trigger)) {
            StartMoveToAnchor(anchor, localPoint);
            return true;
        }
    }
    return false;
}

bool BaseItem::TryPutOnHand() {
    if (!CanPlaceInHand()) return false;
    const ItemData& config = *itemData();
    for (const ColliderData& c : std::vector<ColliderData>(itemCompColls)) {
        ItemComponentTrigger* trigger = c.trigger.Get();
        if (!trigger || !IsHand(trigger->type) || !trigger->OnAttachItem) continue;
        BaseItem* owner = trigger->owner.Get();
        if (!IsOwnerUsable(this, owner) || !owner->CanPutHand()) continue;
        if (engine::Node* anchor = trigger->OnAttachItem(this, trigger)) {
            StartMoveToAnchor(anchor, {config.putHandX, config.putHandY});
            return true;
        }
    }
    return false;
}

bool BaseItem::TryHold() {
    const ItemData& config = *itemData();
    if (!config.canHold) return false;
    for (const ColliderData& c : std::vector<ColliderData>(itemCompColls)) {
        ItemComponentTrigger* trigger = c.trigger.Get();
        if (!trigger || !IsOwnerUsable(this, trigger->owner.Get()) || !IsHand(trigger->type) || !trigger->OnAttachItem)
            continue;
        if (engine::Node* anchor = trigger->OnAttachItem(this, trigger)) {
            StartMoveToAnchor(anchor, {config.holdX, config.holdY});
            return true;
        }
    }
    return false;
}

bool BaseItem::TryEat() {
    // Eating takes the whole load with it: never a passenger that must stay.
    if (!CanEat() || CarriesKeptItem()) return false;
    for (const ColliderData& c : std::vector<ColliderData>(itemCompColls)) {
        ItemComponentTrigger* trigger = c.trigger.Get();
        if (!trigger || trigger->type != TriggerType::Mouth) continue;
        BaseItem* owner = trigger->owner.Get();
        // A character or a kind derived from one: the baby eats too.
        bool person = owner && (owner->IsCharacter() || owner->ScriptType() == ItemScriptTypeConst::BABY);
        if (!IsOwnerUsable(this, owner) || !person || !owner->CanEatThings()) continue;
        owner->EatThings(this);
        ItemRegistry::RequestRemoval(Index());
        return true;
    }
    return false;
}

bool BaseItem::TryThrowAway() {
    const ItemData& config = *itemData();
    // Throwing away removes the whole load too.
    if (!config.canDestroy || config.type == ItemTypeConst::CHARACTER || CarriesKeptItem()) return false;
    for (const ColliderData& c : std::vector<ColliderData>(itemColls)) {
        BaseItem* destroyer = c.item.Get();
        if (!IsOwnerUsable(this, destroyer) || !destroyer->CanDestroyItem(this)) continue;
        isDestroy = true;
        SetColliderEnabled(true);
        if (!destroyer->AttachItem(this, DepthType::Front, AttachType::Place, false)) {
            isDestroy = false;
            continue;
        }
        engine::Node* own = GetNode();
        glm::vec3 point{0.0f};
        if (engine::Node* anchor = destroyer->GetDestroyPoint()) point = anchor->Position();
        own->SetWorldZ(point.z - ZAxisConst::ITEM_GAP);
        engine::Handle<BaseItem> self(this);
        engine::Handle<BaseItem> bin(destroyer);
        own->Schedule().Play(engine::TweenLocalScale(own, SWALLOWED_SCALE, SWALLOW_SECONDS));
        own->Schedule()
            .Play(engine::TweenJump(own, glm::vec2(point), SWALLOW_JUMP_HEIGHT, 1, SWALLOW_SECONDS))
            .OnComplete([self, bin] {
                if (bin) bin->PlayDestroyShakeAnim();
                if (self) ItemRegistry::RequestRemoval(self->Index());
            });
        return true;
    }
    return false;
}

bool BaseItem::TryCombine() {
    const ItemData& config = *itemData();
    if (!config.composeData || !childItems.empty()) return false;
    for (const ColliderData& c : std::vector<ColliderData>(itemColls)) {
        BaseItem* other = c.item.Get();
        if (!other || other == this || other->ParentItem() || !other->childItems.empty()) continue;
        for (const ComposeData& rule : *config.composeData) {
            bool match = (rule.id1 == Id() && rule.id2 == other->Id()) || (rule.id1 == other->Id() && rule.id2 == Id());
            if (!match) continue;
            ItemRegistry* registry = ItemRegistry::Current();
            glm::vec2 at = glm::vec2(other->GetNode()->Position());
            BaseItem* made = registry ? registry->CreateItem(rule.id3, at, GameConst::LAYER_SCENE) : nullptr;
            if (made) {
                uint32_t otherIndex = other->Index();
                ItemRegistry::RequestRemoval(Index());
                ItemRegistry::RequestRemoval(otherIndex);
                glm::vec3 effectAt = made->GetNode()->Position() + ItemMaking::GREETING_OFFSET;
                ItemMaking::Pop(effectAt, ItemMaking::PUFF_SECONDS);
                ItemMaking::Sparkle(effectAt, ItemMaking::SPARKLE_SECONDS);
            }
            return true;
        }
    }
    return false;
}

// The ground is the last outcome.
void BaseItem::DropToGround() {
    engine::Node* own = GetNode();
    glm::vec2 at = glm::vec2(own->Position());
    auto angle = static_cast<float>(itemData()->normalAngle);
    PlacePointData place = CheckPlatform(at, LayerConst::GROUND, nullptr, false, true, angle);
    if (!place.result) {
        engine::Log::Error("物品未找到可以放置的地表{}", Id());
        SetArchiveDataPosition(at);
    } else if (KeepInView(place, angle)) {
        return;
    }
    if (place.result) FreeFall(at, place.position, true);
    if (ItemRegistry* registry = ItemRegistry::Current()) registry->AttachItemToLayer(this, 0);
}

// Never where standing furniture hides the item. The floor band is drawn by depth, farther up the floor being farther
// back: a thing landing on the floor in front of a bed, a chair or a cabinet, lower than the top that would take it,
// would come to rest behind that furniture, out of sight and out of a finger's reach. It goes instead onto the
// furniture when that takes it, else onto the floor just in front of it.
bool BaseItem::KeepInView(PlacePointData& place, float angle) {
    engine::Node* own = GetNode();
    // The item's box as it will stand at a point: unzoomed, as built, without the lift and tilt of the drag.
    auto restingBox = [this](glm::vec2 point) {
        const engine::Collider* box = coll.Get();
        glm::vec2 k = glm::abs(box->GetNode()->LossyScale() * itemData()->scale / GetNode()->LocalScale());
        glm::vec2 centre = point + k * (glm::vec2(originalModelOffsetX, originalModelOffsetY) + box->offset);
        glm::vec2 half = glm::vec2(UnzoomedWidth(), UnzoomedHeight()) * 0.5f;
        return Box{centre - half, centre + half};
    };
    // The nearest standing furniture that would be drawn over the whole item resting at the point.
    auto hiderAt = [&](glm::vec2 point) -> BaseItem* {
        Box item = restingBox(point);
        BaseItem* nearest = nullptr;
        for (engine::Collider* other : engine::PhysicsWorld::OverlapBox(
                 (item.low + item.high) * 0.5f, item.high - item.low, 0.0f, engine::LayerBit(LayerConst::ITEM))) {
            BaseItem* furniture = ItemOn(other->GetNode()->Parent());
            if (!furniture || furniture == this || furniture->Coll() != other || furniture->ParentItem() ||
                !furniture->archiveData || !furniture->itemData() || furniture->itemData()->canDrag ||
                furniture->archiveData->layer != GameConst::LAYER_SCENE ||
                furniture->archiveData->y > point.y - SAME_FLOOR_LINE)
                continue;
            std::optional<Box> box = WorldBox(other);
            if (!box || !Hides(*box, item)) continue;
            if (!nearest || furniture->archiveData->y < nearest->archiveData->y) nearest = furniture;
        }
        return nearest;
    };
    // What the furniture takes goes onto it. A top that the search from the let-go point misses, the point lying below
    // it, is found as if the finger had let go over it, at the room nearest to that point that nothing takes yet.
    auto placeOn = [&](BaseItem* furniture) {
        if (!CanPlacePlatform()) return false;
        std::vector<ColliderData> areas;
        for (const engine::Handle<engine::Node>& area : furniture->Platforms())
            if (engine::Collider* c = area ? area->GetComponent<engine::Collider>() : nullptr)
                areas.emplace_back(c, furniture);
        if (CheckPlatforms(areas)) return true;
        std::optional<Box> top = WorldBox(furniture->Coll());
        if (!top) return false;
        glm::vec3 letGo = own->Position();
        float x = FreeRoomX(*top, furniture->ChildItems(), letGo.x, UnzoomedWidth());
        own->SetPosition(glm::vec3(x, top->high.y + UnzoomedHeight(), letGo.z));
        if (CheckPlatforms(areas)) return true;
        own->SetPosition(letGo);
        return false;
    };

    glm::vec2 scale = own->LocalScale();
    if (!coll || scale.x == 0 || scale.y == 0) return false;
    for (int step = 0; step < MAX_STEPS_FORWARD; ++step) {
        BaseItem* hider = hiderAt(place.position);
        if (!hider) break;
        if (placeOn(hider)) return true;
        glm::vec2 front{place.position.x, hider->archiveData->y - IN_FRONT_GAP};
        PlacePointData nearer = CheckPlatform(front, LayerConst::GROUND, nullptr, false, true, angle);
        if (!nearer.result || nearer.position.y >= hider->archiveData->y) break;
        place = nearer;
    }
    return false;
}
