/*
 * Turns a tree of items into z positions, with children in front at negative offsets from their
 * parent and children behind at positive ones. Adding or removing a child updates gap counts up to
 * the root, so Sort can space siblings from stored counts without measuring their subtrees.
 * Changing the tree moves no transform; a sort has to follow, and SortBaseNode runs it from the
 * root. DepthManager owns three such roots and skips calls for a layer that does not exist.
 */
#include "items/depth_system.h"

#include <algorithm>
#include <array>

#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/consts/z_axis_const.h"
#include "items/base_item.h"

namespace {

constexpr std::array<DepthType, 4> ALL_TYPES{DepthType::Front, DepthType::Ahead, DepthType::Behind, DepthType::Back};

}  // namespace

DepthSystem::DepthSystem(BaseItem* owner, engine::Node* node) : item(owner), transform(node) {}

DepthSystem::DepthSystem(engine::Node* node) : transform(node) {}

DepthSystem::~DepthSystem() {
    RemoveFromParent();
    for (DepthType type : ALL_TYPES) {
        for (DepthSystem* child : List(type)) {
            // The link is cleared directly because RemoveChildNode would erase from the list being
            // walked. The new base matters too: the whole subtree may still point at a base that
            // is going away.
            child->parentNode = nullptr;
            child->SetBaseNode(child);
        }
    }
}

float DepthSystem::Units(Gaps gaps) {
    return static_cast<float>(static_cast<double>(gaps) * static_cast<double>(ZAxisConst::ITEM_GAP));
}

std::vector<DepthSystem*>& DepthSystem::List(DepthType type) {
    switch (type) {
        case DepthType::Front:
            return frontNodes;
        case DepthType::Ahead:
            return aheadNodes;
        case DepthType::Behind:
            return behindNodes;
        case DepthType::Back:
            break;
    }
    return backNodes;
}

const std::vector<DepthSystem*>& DepthSystem::Nodes(DepthType type) const {
    return const_cast<DepthSystem*>(this)->List(type);
}

void DepthSystem::AddChildNode(DepthSystem* node, DepthType type, bool forceFront) {
    // Adding a node again with the same parent and type changes nothing, not even its forceFront
    // flag.
    if (!node || (node->parentNode == this && node->depthType == type)) return;
    // A node hung under itself or under one of its own children would make the tree a loop.
    for (const DepthSystem* up = this; up; up = up->parentNode)
        if (up == node) return;
    // This must come before the new type is stored, since removal finds the list and the side to
    // shrink by the old one.
    if (node->parentNode) node->parentNode->RemoveChildNode(node);
    node->depthType = type;
    node->SetBaseNode(baseNode);
    node->parentNode = this;
    node->isForceFront = forceFront;
    std::vector<DepthSystem*>& list = List(type);
    // Held nodes stay at the end of the list, which Sort places nearest: adding c to [a, b, held]
    // gives [a, b, c, held].
    if (type == DepthType::Front && !forceFront && frontForceFrontAmount > 0) {
        auto held = std::find_if(list.begin(), list.end(), [](const DepthSystem* n) { return n->isForceFront; });
        list.insert(held, node);
    } else {
        list.push_back(node);
        if (type == DepthType::Front && forceFront) ++frontForceFrontAmount;
    }
    AddThickness(node, node->ThicknessGaps());
}

void DepthSystem::RemoveChildNode(DepthSystem* node) {
    if (!node) return;
    std::vector<DepthSystem*>& list = List(node->depthType);
    auto it = std::find(list.begin(), list.end(), node);
    if (it == list.end()) return;
    list.erase(it);
    if (node->depthType == DepthType::Front && node->isForceFront) --frontForceFrontAmount;
    MinusThickness(node, node->ThicknessGaps());
    node->parentNode = nullptr;
    node->isForceFront = false;
    node->SetBaseNode(node);
}

void DepthSystem::RemoveFromParent() {
    if (parentNode) parentNode->RemoveChildNode(this);
}

void DepthSystem::SetBaseNode(DepthSystem* node) {
    baseNode = node;
    for (DepthType type : ALL_TYPES)
        for (DepthSystem* child : List(type)) child->SetBaseNode(node);
}

void DepthSystem::AddThickness(const DepthSystem* node, Gaps value) {
    // The side is chosen anew at each level by the type of the child the walk came from. A single
    // leaf in Front of A, with A Behind R, adds 1 to A's front and 1 to R's back.
    for (DepthSystem* level = this; level; node = level, level = level->parentNode)
        (IsBehind(node->depthType) ? level->backGaps : level->frontGaps) += value;
}

float DepthSystem::RecordY() const {
    BaseItem* owner = item.Get();
    // The recorded y is preferred because the transform's y changes while an item falls or bobs,
    // which would make the order flicker.
    if (owner && owner->ArchivePtr()) return owner->Archive().y;
    engine::Node* node = transform.Get();
    return node ? node->Position().y : 0.0f;
}

void DepthSystem::SortChild(std::vector<DepthSystem*>& list) {
    // Written as pass + 1 so that an empty list does not wrap the unsigned size. The strict
    // comparison below leaves equal heights in place.
    for (size_t pass = 0; pass + 1 < list.size(); ++pass)
        for (size_t i = 0; i + 1 < list.size() - pass; ++i)
            if (list[i]->RecordY() < list[i + 1]->RecordY()) std::swap(list[i], list[i + 1]);
}

void DepthSystem::Sort(bool needUpdatePosition, float startDepth) {
    SortChild(aheadNodes);
    SortChild(behindNodes);
    depth = startDepth;
    // The node takes its own z first, so that children placed after it are right even where their transforms do not
    // hang below this one.
    if (engine::Node* node = transform.Get(); needUpdatePosition && node) {
        engine::Node* parentTransform = parentNode ? parentNode->Transform() : nullptr;
        if (parentTransform)
            node->SetWorldZ(parentTransform->WorldZ() + static_cast<double>(depth));
        else if (!parentNode)
            node->SetLocalZ(startDepth);
    }
    Gaps d = 0;
    for (const auto* list : {&aheadNodes, &frontNodes}) {
        for (DepthSystem* child : *list) {
            // Each child first clears its own back room plus one gap, then its front room. A child
            // with front 2 and back 0 lands at -1 and uses up to -3; a next one with back 1 lands
            // at -5. Ahead goes first, so Front ends up nearer.
            d -= child->backGaps + 1;
            child->Sort(needUpdatePosition, Units(d));
            d -= child->frontGaps;
        }
    }
    Gaps e = 0;
    for (const auto* list : {&behindNodes, &backNodes}) {
        // Walked backwards, so the lowest item of Behind lies closest to the parent and higher
        // ones farther back, with the Back list beyond them all.
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            e += (*it)->frontGaps + 1;
            (*it)->Sort(needUpdatePosition, Units(e));
            e += (*it)->backGaps;
        }
    }
}

void DepthSystem::SortSelf(bool needUpdatePosition) {
    engine::Node* node = transform.Get();
    if (!node) return;
    // A node under a parent keeps its offset from it; a root starts where its transform stands.
    engine::Node* parentTransform = parentNode ? parentNode->Transform() : nullptr;
    double start = node->WorldZ();
    if (parentTransform) start -= parentTransform->WorldZ();
    Sort(needUpdatePosition, static_cast<float>(start));
    if (!needUpdatePosition) return;
    // A layer root has no item of its own, so its direct children are updated instead; this waits
    // until the sort has given them their final z.
    if (item) {
        UpdateInsideDepth(this);
        return;
    }
    for (DepthType type : ALL_TYPES)
        for (DepthSystem* child : List(type)) UpdateInsideDepth(child);
}

void DepthSystem::UpdateInsideDepth(DepthSystem* node) {
    if (BaseItem* owner = node->Item()) {
        owner->UpdateFrontDepth();
        owner->UpdateBackDepth();
    }
}

void DepthSystem::SortBaseNode() {
    // Starts from the base because a change in one subtree's thickness also shifts its siblings
    // and everything beyond them.
    baseNode->SortSelf(true);
}

void DepthManager::Init(engine::Node* scene, engine::Node* dist, engine::Node* storageBox) {
    // Replacing a root destroys the old one, which leaves its former children as roots of their
    // own.
    sceneLayer = scene ? std::make_unique<DepthSystem>(scene) : nullptr;
    distLayer = dist ? std::make_unique<DepthSystem>(dist) : nullptr;
    storageBoxLayer = storageBox ? std::make_unique<DepthSystem>(storageBox) : nullptr;
}

void DepthManager::AddToSceneLayer(DepthSystem* node, DepthType type) {
    if (sceneLayer) sceneLayer->AddChildNode(node, type, false);
}

void DepthManager::AddToDistLayer(DepthSystem* node, DepthType type) {
    if (distLayer) distLayer->AddChildNode(node, type, false);
}

void DepthManager::AddToStorageBoxLayer(DepthSystem* node, DepthType type) {
    if (storageBoxLayer) storageBoxLayer->AddChildNode(node, type, false);
}

void DepthManager::SortSceneLayer(bool needUpdatePos) {
    if (sceneLayer) sceneLayer->SortSelf(needUpdatePos);
}

void DepthManager::SortDistLayer(bool needUpdatePos) {
    if (distLayer) distLayer->SortSelf(needUpdatePos);
}

void DepthManager::SortStorageBoxLayer(bool needUpdatePos) {
    if (storageBoxLayer) storageBoxLayer->SortSelf(needUpdatePos);
}

void DepthManager::Clear() {
    sceneLayer.reset();
    distLayer.reset();
}
