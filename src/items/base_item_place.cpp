// Where a dropped item may rest: acceptance by platforms, the resting angle, the place search over ground, platform
// surfaces and water, and the clamping that keeps an item's collider on its surface.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/item_type_const.h"
#include "framework/consts/layer_const.h"
#include "framework/consts/place_type_const.h"
#include "items/base_item.h"
#include "items/depth_system.h"
#include "items/item_registry.h"

namespace {

namespace Script = ItemScriptTypeConst;

constexpr float PLACE_RAY_LENGTH = 20.0f;

// How far below its item a platform's parts lie: item, "Model", the check area "Platform...", its surfaces.
constexpr int CHECK_AREA_DEPTH = 2;
constexpr int SURFACE_DEPTH = 3;

BaseItem* ItemAbove(engine::Node* own, int levels) {
    // Climbing past the root ends the loop with null, which gives no item rather than a failure.
    for (int i = 0; i < levels && own; ++i) own = own->Parent();
    return own ? own->GetComponent<BaseItem>() : nullptr;
}

/// The first entry of `types` (in its order) that `parentTypes` holds, or -1.
int FirstMatch(const std::vector<int32_t>& types, const std::vector<int32_t>& parentTypes) {
    // The order of the item's own list sets the priority: {4, 2} against {2, 4} gives 0, for type
    // 4.
    for (size_t i = 0; i < types.size(); ++i)
        if (std::find(parentTypes.begin(), parentTypes.end(), types[i]) != parentTypes.end())
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// --- acceptance ---

bool BaseItem::CanPlaceItem(BaseItem* item) {
    // An item without a config, or a platform without a list of types, is refused. Otherwise one
    // matching entry is enough.
    const ItemData* config = itemData();
    if (!config || !config->canPlaceTypes || !item || !item->itemData()) return false;
    int placeType = item->itemData()->placeType;
    for (int32_t v : *config->canPlaceTypes) {
        // This entry is a wildcard for items that have a place type at all; place type 0 does not
        // pass through it.
        if (v == PlaceTypeConst::NULL_TYPE && placeType != 0) return true;
        if (v == PlaceTypeConst::CHARACTER && item->ScriptType() == Script::CHARACTER) return true;
        // The two special values are kept out of the plain comparison, so an item whose placeType
        // happens to equal one of them is not accepted by that equality alone.
        if (v != PlaceTypeConst::NULL_TYPE && v != PlaceTypeConst::CHARACTER && placeType == v) return true;
    }
    return false;
}

bool BaseItem::CanPlaceOnPlatform(BaseItem* platform) {
    // Water is refused here because CheckWater handles it, with a float depth instead of a plain
    // landing.
    if (!platform || !platform->itemData() || platform->ScriptType() == Script::WATER) return false;
    if (!platform->CanHangItem(this)) return false;
    int amount = platform->itemData()->placeAmount;
    // Zero or less means no limit. Children count whatever their attach type: with an amount of 3,
    // a platform that already holds three refuses the next.
    return amount <= 0 || static_cast<int>(platform->childItems.size()) < amount;
}

// A platform's anchor holds one item at a time; children attached in other ways do not occupy it.
bool BaseItem::CanPlacePoint() {
    for (BaseItem* child : ChildItems())
        if (child->attachType == AttachType::PlacePoint) return false;
    return true;
}

// --- resting angle ---

int BaseItem::CalculateAngle() {
    const ItemData* config = itemData();
    // forceStand outranks every configured angle. CalculatePlacePoint sets it when the item has to
    // stand upright, so this method gives the final angle only after the place has been worked
    // out.
    if (!config || forceStand) return 0;
    if (BaseItem* parent = ParentItem()) {
        switch (attachType) {
            case AttachType::LeftHandTake:
            case AttachType::RightHandTake:
                return config->holdAngle;
            case AttachType::PutHead:
                return config->putHeadAngle;
            case AttachType::PutFace:
                return config->putFaceAngle;
            default:
                break;
        }
        const ItemData* parentConfig = parent->itemData();
        if (parentConfig && parentConfig->canPlaceTypes && config->parentAngleTyes) {
            int i = FirstMatch(*config->parentAngleTyes, *parentConfig->canPlaceTypes);
            // parentAngleTyes and parentAngles are parallel lists. With types {5, 7} and angles
            // {90, 30}, a parent accepting both gives 90; an index beyond the angles falls through
            // to normalAngle.
            if (i >= 0 && config->parentAngles && static_cast<size_t>(i) < config->parentAngles->size())
                return (*config->parentAngles)[static_cast<size_t>(i)];
        }
    }
    return config->normalAngle;
}

// Gives the angle to try for a parent the item has not joined yet, so it reads neither attachType
// nor forceStand. Its lookup must stay in step with CalculateAngle, or the space would be measured
// for one angle and the item turned to another.
int BaseItem::CalculatePlaceAngle(BaseItem* parent) {
    const ItemData* config = itemData();
    if (!config) return 0;
    const ItemData* parentConfig = parent ? parent->itemData() : nullptr;
    if (parentConfig && parentConfig->canPlaceTypes && config->parentAngleTyes) {
        int i = FirstMatch(*config->parentAngleTyes, *parentConfig->canPlaceTypes);
        if (i >= 0 && config->parentAngles && static_cast<size_t>(i) < config->parentAngles->size())
            return (*config->parentAngles)[static_cast<size_t>(i)];
    }
    return config->normalAngle;
}

// --- place search ---

PlacePointData BaseItem::CheckPlatform(glm::vec2 startPoint, int layer, engine::Node* parent, bool onlyCheckDown,
                                       bool calPlacePoint, float placeAngle) {
    // Shared by all directions, so a collider that was turned down once is not measured again when
    // another ray meets it.
    std::vector<const engine::Collider*> met;
    for (glm::vec2 dir : checkDirs) {
        if (onlyCheckDown && dir.y >= 0) continue;
        auto hits =
            engine::PhysicsWorld::Raycast(startPoint, glm::normalize(dir), PLACE_RAY_LENGTH, engine::LayerBit(layer));
        for (const engine::RaycastHit& hit : hits) {
            if (std::find(met.begin(), met.end(), hit.collider) != met.end()) continue;
            met.push_back(hit.collider);
            // Keeps the search to surfaces hanging directly under the given check area, so rays
            // that cross a neighbouring platform do not land the item there.
            if (parent && hit.collider->GetNode()->Parent() != parent) continue;
            PlacePointData place = PlacePointOfHit(hit.point, hit.collider, layer, calPlacePoint, placeAngle);
            // The order of checkDirs decides between several possible places. A surface that is
            // too narrow gives no result, and the search goes on to the next hit.
            if (place.result) return place;
        }
    }
    return {};
}

PlacePointData BaseItem::PlacePointOfHit(glm::vec2 point, engine::Collider* hit, int layer, bool calculatePoint,
                                         float placeAngle) {
    if (!calculatePoint || !coll || !hit) return {true, point};
    if (layer != LayerConst::GROUND) return CalculatePlacePoint(point, hit, true, true, placeAngle);
    // Ground pieces mark by name suffix which of their ends are real edges. Without a suffix the
    // hit point is taken as it is, with no width check and no sideways shift.
    const std::string& name = hit->GetNode()->Name();
    if (name.ends_with("_LR")) return CalculatePlacePoint(point, hit, true, true, placeAngle);
    if (name.ends_with("_L")) return CalculatePlacePoint(point, hit, true, false, placeAngle);
    if (name.ends_with("_R")) return CalculatePlacePoint(point, hit, false, true, placeAngle);
    return {true, point};
}

// Moves the point sideways until the item's span lies on the surface, leaving y alone. It also
// decides whether the item must stand, through forceStand. The item needs a collider and a config;
// callers check for these first.
PlacePointData BaseItem::CalculatePlacePoint(glm::vec2 point, engine::Collider* box, bool checkLeft, bool checkRight,
                                             float placeAngle) {
    engine::Collider* own = coll.Get();
    float localX = GetNode()->LocalScale().x;
    float k = localX == 0 ? 0.0f : std::abs(own->GetNode()->LossyScale().x * itemData()->scale / localX);
    float w = UnzoomedWidth();
    float h = UnzoomedHeight();
    float boxScaleX = box->GetNode()->LossyScale().x;
    float d = std::abs(box->size.x * boxScaleX);
    // Even upright the item would stick out, so this surface is refused whatever the angle.
    if (d < w) return {};
    float left;
    float right;
    // Lying down takes up the item's height along the surface. An item 1 wide and 3 tall on a
    // surface of 2 cannot lie, but fits upright, so it is made to stand.
    if (placeAngle != 0 && d >= h) {
        left = point.x - h / 2;
        right = left + h;
    } else {
        forceStand = true;
        // Upright, the span follows the collider and model offsets, scaled by k, since the visible
        // body need not be centred on the item's position.
        left = point.x - w / 2 + k * (originalModelOffsetX + own->offset.x);
        right = left + w;
    }
    float surfaceLeft = box->GetNode()->Position().x - d / 2 + box->offset.x * boxScaleX;
    float x = point.x;
    // The span is no longer than the surface, so at most one end sticks out. On a surface from 0
    // to 4, an item 1 wide without offset moves from 0.2 to 0.5, or from 3.9 to 3.5. An end whose
    // flag is off may overhang.
    if (left < surfaceLeft && checkLeft)
        x = point.x + (surfaceLeft - left);
    else if (right > surfaceLeft + d && checkRight)
        x = surfaceLeft + d + (point.x - right);
    return {true, {x, point.y}};
}

bool BaseItem::PlaceOnPlatform(BaseItem* platform, engine::Node* platformTrans, bool onlyCheckPlace,
                               bool onlyCheckDown) {
    if (!platform) return false;
    bool accepted = platform->CanPlaceItem(this);
    // With onlyCheckPlace the answer is about acceptance alone: nothing is searched, attached or
    // moved.
    if (!accepted || onlyCheckPlace) return accepted;
    glm::vec2 at = glm::vec2(GetNode()->Position());
    PlacePointData place = CheckPlatform(at, LayerConst::PLATFORM, platformTrans, onlyCheckDown, true,
                                         static_cast<float>(CalculatePlaceAngle(platform)));
    if (!place.result) return false;
    // Hung first, so that a refusal leaves the item free for the next outcome of its drop.
    auto depth = static_cast<DepthType>(platform->itemData()->placeSortType);
    if (!platform->AttachItem(this, depth, AttachType::Place, false)) return false;
    FreeFall(at, place.position, true);
    return true;
}

bool BaseItem::CheckPlatforms(std::vector<ColliderData>& list) {
    // Walks a copy, so the loop stays valid even if attaching an item changes the caller's list.
    for (const ColliderData& entry : std::vector<ColliderData>(list)) {
        BaseItem* platform = entry.item.Get();
        if (!platform || !platform->itemData() || !platform->CanAttatchItem() || !CanPlaceOnPlatform(platform))
            continue;
        const ItemData& config = *platform->itemData();
        if (config.placeAttachType != GameConst::ATTACH_TYPE_POINT) {
            engine::Node* area = entry.coll ? entry.coll->GetNode() : nullptr;
            // A platform without room is not the end of the search; the next entry gets its turn.
            if (area && PlaceOnPlatform(platform, area, false, config.checkDirType == 0)) return true;
            continue;
        }
        // AttachItem stands last because it changes the tree; the tests before it must pass first.
        if (!platform->CanPlacePoint() || !platform->CanPlaceItem(this) ||
            !platform->AttachItem(this, static_cast<DepthType>(config.placeSortType), AttachType::PlacePoint, false))
            continue;
        glm::vec2 point{0.0f};
        if (engine::Node* anchor = platform->GetPlacePoint()) point = glm::vec2(anchor->Position());
        if (config.type == ItemTypeConst::HANGER) point.y += COAT_HANGER_Y;
        FreeFall(glm::vec2(GetNode()->Position()), point, true);
        return true;
    }
    return false;
}

bool BaseItem::CheckWater(std::vector<ColliderData>& list) {
    for (const ColliderData& entry : std::vector<ColliderData>(list)) {
        BaseItem* water = entry.item.Get();
        if (!water || water->ScriptType() != Script::WATER || !water->itemData() || !entry.coll) continue;
        glm::vec2 at = glm::vec2(GetNode()->Position());
        // An item let go below the water's check height is not taken as falling into it from
        // above.
        if (water->GetCheckPlaceY() > at.y || !water->CanHangItem(this)) continue;
        auto angle = static_cast<float>(CalculatePlaceAngle(water));
        PlacePointData place = CheckPlatform(at, LayerConst::PLATFORM, entry.coll->GetNode(), false, true, angle);
        if (!place.result) continue;
        CalculateFloatData(place.position, angle, false);
        // CalculateFloatData has just recorded the sunken resting point through FreeFall. The
        // record must hold the surface point instead, so this has to come after it.
        SetArchiveDataPosition(place.position);
        waterHeight = waterY = place.position.y;
        archiveData->waterHeight = archiveData->waterY = place.position.y;
        water->AttachItem(this, static_cast<DepthType>(water->itemData()->placeSortType), AttachType::Place, false);
        return true;
    }
    return false;
}

// Tries platforms first and the ground second. If neither gives a place, the item stays where it
// is, with no fall and no new sorting.
void BaseItem::DropDown(glm::vec2 position, bool needCheckPlatform) {
    if (!itemData()) return;
    if (needCheckPlatform) {
        std::vector<ColliderData> found;
        for (engine::Collider* area :
             engine::PhysicsWorld::OverlapPoint(position, engine::LayerBit(LayerConst::PLATFORM_CHECK_AREA))) {
            BaseItem* platform = ItemAbove(area->GetNode(), CHECK_AREA_DEPTH);
            if (platform && platform != this) found.emplace_back(area, platform);
        }
        // The first platform that takes the item wins, so this order decides between overlapping
        // ones.
        SortCollList(found);
        if (CheckPlatforms(found)) {
            depthSystem->SortBaseNode();
            // The angle depends on the parent, the attach type and forceStand, which the placement
            // has just settled, so turning comes last.
            RotateToAngle(static_cast<float>(CalculateAngle()));
            return;
        }
    }
    auto angle = static_cast<float>(itemData()->normalAngle);
    PlacePointData place = CheckPlatform(position, LayerConst::GROUND, nullptr, false, true, angle);
    if (!place.result) return;
    // When KeepInView returns true, neither the fall to this place nor the move to layer 0 is done
    // here.
    if (!KeepInView(place, angle)) {
        FreeFall(glm::vec2(GetNode()->Position()), place.position, true);
        if (ItemRegistry* registry = ItemRegistry::Current()) registry->AttachItemToLayer(this, 0);
    }
    depthSystem->SortBaseNode();
    RotateToAngle(static_cast<float>(CalculateAngle()));
}

// Hangs an item that has a record but no parent back on the platform it already lies on. Outside
// water there is no fall, as the item is in place.
void BaseItem::PutBackPlatform() {
    if (!archiveData || ParentItem()) return;
    glm::vec2 at = glm::vec2(GetNode()->Position());
    auto surfaces = engine::PhysicsWorld::OverlapPoint(at, engine::LayerBit(LayerConst::PLATFORM));
    if (surfaces.empty()) return;
    engine::Collider* surface = surfaces.front();
    // The collider found is the surface itself, one level deeper than the check area DropDown
    // starts from.
    BaseItem* platform = ItemAbove(surface->GetNode(), SURFACE_DEPTH);
    if (!platform || !platform->CanPlaceItem(this) || !platform->CanHangItem(this)) return;
    auto depth = static_cast<DepthType>(platform->itemData()->placeSortType);
    auto angle = static_cast<float>(CalculatePlaceAngle(platform));
    if (platform->ScriptType() == Script::WATER) {
        // The recorded y must be read before CalculateFloatData, whose fall writes a new position
        // to the record.
        waterHeight = waterY = archiveData->y;
        archiveData->waterHeight = archiveData->waterY = archiveData->y;
        CalculateFloatData(at, angle, true);
        platform->AttachItem(this, depth, AttachType::Place, false);
        return;
    }
    // The returned point is not used; the call is made for forceStand, which CalculateAngle reads
    // later.
    if (platform->AttachItem(this, depth, AttachType::Place, false) && coll)
        CalculatePlacePoint(at, surface, true, true, angle);
}
