// Hanging items on one another: attaching and releasing, anchors, facing, masks, and items that stay in their map.
#include <cmath>

#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/item_type_const.h"
#include "framework/util/trace.h"
#include "items/base_item.h"
#include "items/depth_system.h"
#include "items/item_registry.h"

namespace {

namespace Script = ItemScriptTypeConst;

constexpr float SITTER_HIP_Y = -0.852f;  // a character's hips are this far above its feet
constexpr float FRONT_MASK_GAP = 0.0002f;
constexpr float WATER_LINE_GAP = 0.00021f;
// A hair smaller than BACK_MASK_GAP, so that the back mask of something worn lies between the
// wearer's back layers and the wearer's own back mask.
constexpr float WORN_BACK_MASK_GAP = 0.0001f;
constexpr float BACK_MASK_GAP = 0.00011f;

bool IsPointSeat(uint8_t sitType) {
    return sitType == ItemData::SIT_TYPE::Point || sitType == ItemData::SIT_TYPE::PointLocal;
}

}  // namespace

// Checks come first, then the engine node is re-parented by type, then the item links, water,
// depth and layer follow. A refused pose returns before any re-parenting, so false leaves both
// hierarchies as they were.
bool BaseItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!item || item->ParentItem() || !CanHangItem(item) || !archiveData || !item->depthSystem) return false;
    engine::Node* child = item->GetNode();
    engine::Node* ownModel = model ? model.Get() : GetNode();
    const ItemData* config = itemData();
    switch (type) {
        case AttachType::Place:
            child->SetParent(GetPlatformPoint());
            break;
        case AttachType::PlacePoint:
            child->SetParent(GetPlacePoint());
            if (updatePosition)
                item->SetLocalPosition(0, config && config->type == ItemTypeConst::HANGER ? COAT_HANGER_Y : 0.0f);
            break;
        case AttachType::Sit: {
            bool pointSeat = config && IsPointSeat(config->sitType);
            bool sitter = item->ScriptType() == Script::CHARACTER;
            // Only a character has to take the pose; other items sit down without one.
            if (sitter && !item->TakePose(Pose::Sit)) return false;
            child->SetParent(pointSeat ? GetSitPoint() : ownModel);
            // The item's origin is at its feet, so lowering a character by 0.852 brings its hips
            // onto the seat point. Other items rest with their origin on it.
            if (pointSeat && updatePosition) item->SetLocalPosition(0, sitter ? SITTER_HIP_Y : 0.0f);
            break;
        }
        case AttachType::LieLeft:
        case AttachType::LieRight:
        case AttachType::LieCenter: {
            Pose pose = type == AttachType::LieLeft    ? Pose::LieLeft
                        : type == AttachType::LieRight ? Pose::LieRight
                                                       : Pose::LieCenter;
            // Lying on the lie point is for characters alone. A baby lies through LieLeftPlace, on
            // the platform and without a pose.
            if (item->ScriptType() != Script::CHARACTER || !item->TakePose(pose)) return false;
            child->SetParent(GetLiePoint());
            item->SetFaceSleeping();
            if (updatePosition) item->SetLocalPosition(0, 0);
            break;
        }
        case AttachType::LieLeftPlace:
            if (item->ScriptType() == Script::BABY) item->SetFaceSleeping();
            child->SetParent(GetPlatformPoint());
            break;
        default:
            break;  // the overriding kind has re-parented the item
    }
    item->parentItem.Reset(this);
    if (!childItems.Contains(item)) childItems.Add(item);
    // An item hung on a floating holder takes over the holder's water height at once.
    if (inWater) item->InWater(true, waterHeight);
    item->attachType = type;
    bool held = type == AttachType::LeftHandTake || type == AttachType::RightHandTake;
    depthSystem->AddChildNode(item->depthSystem.get(), depthType, held);
    SetChildItemLayer(item, archiveData->layer, archiveData->mapId);
    item->OnAttachItemComplete(updatePosition);
    // Has to run last: it may release the very item just attached, when that item may not leave
    // its map and this one is a character. The result is still true then.
    if (archiveData->layer == GameConst::LAYER_STORAGE_BOX) CheckDontPutOtherSceneItem();
    return true;
}

// An item that hangs elsewhere is left alone. The layer change runs while the parent link still
// stands; the hook runs after the links are cleared, so it learns the former holder only from its
// argument.
void BaseItem::ReleaseAttachItem(BaseItem* item) {
    if (!item || item->ParentItem() != this) return;
    if (ItemRegistry* registry = ItemRegistry::Current())
        registry->AttachItemToLayer(item, GameConst::LAYER_SCENE);
    else if (item->depthSystem)
        item->depthSystem->RemoveFromParent();
    item->parentItem.Reset();
    childItems.Remove(item);
    item->attachType = AttachType::None;
    item->OnReleaseAttachItem(this);
}

// --- anchors ---

engine::Node* BaseItem::Anchor(const char* path, const char* missingWarning) {
    // A missing anchor gives a warning and the model, or the item's own node without a model, so
    // callers can parent to the result unchecked.
    if (model)
        if (engine::Node* found = model->Find(path)) return found;
    Trace::LogWarning("物件" + Id() + missingWarning, GetNode());
    return model ? model.Get() : GetNode();
}

engine::Node* BaseItem::GetPlacePoint() {
    return Anchor("Platform/Point", " 未配置PlacePoint");
}

engine::Node* BaseItem::GetDestroyPoint() {
    return Anchor("DestroyPoint", " 未配置DestroyPoint");
}

engine::Node* BaseItem::GetSitPoint() {
    return Anchor("SitPoint", " 未配置SitPoint");
}

engine::Node* BaseItem::GetLiePoint() {
    return Anchor("LiePoint", " 未配置LiePoint");
}

engine::Node* BaseItem::GetStackPoint() {
    return Anchor("StackPoint", " 未配置StackPoint");
}

engine::Node* BaseItem::GetPlatform() {
    if (!model) return GetNode();
    // rfind at position 0 is a prefix test: "Platform2" matches, "OldPlatform" does not. Only
    // direct children are looked at and the first match wins.
    for (engine::Node* child : model->Children())
        if (child->Name().rfind("Platform", 0) == 0) return child;
    return model.Get();
}

engine::Node* BaseItem::GetPlatformPoint() {
    return GetPlatform();
}

// --- facing and scale ---

void BaseItem::SetLocalScale(glm::vec2 scale) {
    engine::Node* own = GetNode();
    bool front = !archiveData || archiveData->dirX >= 0;
    float parentX = own->Parent() ? own->Parent()->LossyScale().x : 1.0f;
    // The sign of x is chosen against the parent's world scale. With dirX -1 under a parent of x
    // scale 1 the local x turns negative; under a parent already mirrored to -1 it stays positive,
    // and the item faces back in both cases.
    bool negative = front ? parentX < 0 : parentX >= 0;
    // Things put on a hand ignore their own facing and mirror together with the hand.
    if (attachType == AttachType::PutLeftHand || attachType == AttachType::PutRightHand) negative = false;
    own->SetLocalScale({negative ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
}

void BaseItem::ResetLocalScale() {
    SetLocalScale(GetNode()->LocalScale());
}

void BaseItem::FlipHorizontal(bool turnToFront) {
    if (!archiveData || (archiveData->dirX >= 0) == turnToFront) return;
    archiveData->dirX = turnToFront ? 1 : -1;
    ResetLocalScale();
    // Children keep their own dirX, but this turn changed the sign of the scale above them, so
    // theirs must be worked out again.
    for (BaseItem* child : ChildItems()) child->ResetLocalScale();
}

// --- masks ---

void BaseItem::UpdateFrontDepth() {
    if (!depthSystem) return;
    // With a front thickness of 0.01 the mask goes to local z -0.0102 and the water line to
    // 0.01021 before the item's world z.
    float front = depthSystem->FrontThickness();
    if (engine::Node* mask = frontMask.Get()) mask->SetLocalZ(-front - FRONT_MASK_GAP);
    if (engine::Node* line = waterLine.Get()) line->SetWorldZ(GetNode()->WorldZ() - front - WATER_LINE_GAP);
    for (BaseItem* child : ChildItems()) child->UpdateFrontDepth();
}

void BaseItem::UpdateBackDepth() {
    if (!depthSystem) return;
    if (engine::Node* mask = backMask.Get()) {
        BaseItem* parent = ParentItem();
        // A hat or garment has the wearer between its front and its back, so its back mask is
        // measured from the wearer. For a wearer at z 1 with back thickness 0.02 it lands at
        // 1.0201, just before the wearer's own unworn mask at 1.02011.
        bool worn =
            parent && parent->depthSystem && (attachType == AttachType::PutHead || attachType == AttachType::PutBody);
        if (worn)
            mask->SetWorldZ(parent->GetNode()->WorldZ() + parent->depthSystem->BackThickness() + WORN_BACK_MASK_GAP);
        else
            mask->SetWorldZ(GetNode()->WorldZ() + depthSystem->BackThickness() + BACK_MASK_GAP);
    }
    for (BaseItem* child : ChildItems()) child->UpdateBackDepth();
}

// --- items that stay in their map ---

void BaseItem::CheckCanPutOtherScene() {
    BaseItem* parent = ParentItem();
    if (!itemData() || !itemData()->dontPutOtherScene || !parent || parent->ScriptType() != Script::CHARACTER) return;
    // The holder and the way of hanging are noted before the release, which sets attachType back
    // to None. ResetState hangs the item back from the record's values of the same names.
    putParentItemIndex = parent->Index();
    putParentItemAttachType = static_cast<int>(attachType);
    putParentItemDepthType = static_cast<int>(depthSystem->GetDepthType());
    parent->ReleaseAttachItem(this);
}

void BaseItem::CheckDontPutOtherSceneItem() {
    // Works on a snapshot, since releasing removes entries from childItems. Children that are kept
    // are searched in turn, so a character deeper down also gives up such items.
    std::vector<BaseItem*> children = ChildItems();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        BaseItem* child = *it;
        if (child->itemData() && child->itemData()->dontPutOtherScene && IsCharacter())
            ReleaseAttachItem(child);
        else
            child->CheckDontPutOtherSceneItem();
    }
}

void BaseItem::ResetState() {
    if (!archiveData) return;
    ItemArchiveData& r = *archiveData;
    // Index 0 means nothing to restore. The wearer must already be in the registry; one that is
    // absent or lies in the storage box is skipped.
    if (r.putParentItemIndex != 0) {
        ItemRegistry* registry = ItemRegistry::Current();
        BaseItem* wearer = registry ? registry->GetItem(r.putParentItemIndex) : nullptr;
        if (wearer && wearer->archiveData && wearer->archiveData->layer != GameConst::LAYER_STORAGE_BOX)
            wearer->AttachItem(this, static_cast<DepthType>(r.putParentItemDepthType),
                               static_cast<AttachType>(r.putParentItemAttachType), true);
        // Cleared whether or not the attaching worked, so the restore is tried once only.
        r.putParentItemIndex = 0;
        r.putParentItemAttachType = r.putParentItemDepthType = 0;
        putParentItemIndex = 0;
        putParentItemAttachType = putParentItemDepthType = 0;
    }
    ResetAngle();
    if (r.resetPlace) SetLocalPosition(r.placeX, r.placeY);
    // Runs after the re-attachment above, because an item back on its wearer must not fall to the
    // ground.
    if (needsGround && !ParentItem()) DropDown(glm::vec2(GetNode()->Position()), false);
    needsGround = false;
}
