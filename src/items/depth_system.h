#pragma once
#include <memory>
#include <vector>

#include "engine/object.h"
#include "framework/singleton.h"
#include "items/depth_type.h"

namespace engine {
class Node;
}
class BaseItem;

/// One node of the depth tree: an item, or a layer root. Each node keeps its children in four lists by depth type and
/// the depth room its subtree needs in front of and behind it, kept up to date on every add and remove, so that one
/// walk (Sort) gives every item's transform its world z. A node is owned by its item (or by the depth manager for a
/// root); destroying it takes it out of its parent and leaves its children as roots of their own.
class DepthSystem {
public:
    /// The node of an item, on the item's own transform.
    DepthSystem(BaseItem* item, engine::Node* transform);
    /// A layer root on a bare transform.
    explicit DepthSystem(engine::Node* transform);
    ~DepthSystem();
    DepthSystem(const DepthSystem&) = delete;
    DepthSystem& operator=(const DepthSystem&) = delete;

    void AddChildNode(DepthSystem* node, DepthType type, bool forceFront);
    void RemoveChildNode(DepthSystem* node);
    void RemoveFromParent();
    /// Makes `node` the base of this node and of its whole subtree.
    void SetBaseNode(DepthSystem* node);
    /// The room this node takes as a child: its front and back thickness and one gap.
    float GetThickness() const { return Units(ThicknessGaps()); }

    /// Sorts from this node's current world z, then places the masks when positions are updated.
    void SortSelf(bool needUpdatePosition);
    void Sort(bool needUpdatePosition, float startDepth);
    /// Sorts the whole tree this node belongs to.
    void SortBaseNode();

    BaseItem* Item() const { return item.Get(); }
    engine::Node* Transform() const { return transform.Get(); }
    DepthSystem* ParentNode() const { return parentNode; }
    DepthSystem* BaseNode() const { return baseNode; }
    DepthType GetDepthType() const { return depthType; }
    float Depth() const { return depth; }
    float FrontThickness() const { return Units(frontGaps); }
    float BackThickness() const { return Units(backGaps); }
    /// The child list of that depth type.
    const std::vector<DepthSystem*>& Nodes(DepthType type) const;

private:
    // Every thickness is a whole number of item gaps, so they are counted in gaps: taking a node away then gives
    // back exactly what adding it took, however often the tree changes.
    using Gaps = long long;
    static float Units(Gaps gaps);
    Gaps ThicknessGaps() const { return frontGaps + backGaps + 1; }
    /// Walking from this node to the root, each level grows in front or behind, as the way up came.
    void AddThickness(const DepthSystem* node, Gaps value);
    void MinusThickness(const DepthSystem* node, Gaps value) { AddThickness(node, -value); }
    std::vector<DepthSystem*>& List(DepthType type);
    /// Orders Ahead and Behind children by their item's record y, highest first; ties keep their order.
    static void SortChild(std::vector<DepthSystem*>& list);
    static void UpdateInsideDepth(DepthSystem* node);
    float RecordY() const;
    static bool IsBehind(DepthType type) { return type == DepthType::Behind || type == DepthType::Back; }

    engine::Handle<BaseItem> item;
    engine::Handle<engine::Node> transform;
    DepthSystem* parentNode = nullptr;
    DepthSystem* baseNode = this;
    std::vector<DepthSystem*> frontNodes, aheadNodes, behindNodes, backNodes;
    DepthType depthType = DepthType::Behind;
    bool isForceFront = false;
    int frontForceFrontAmount = 0;  // held items at the near end of frontNodes
    float depth = 0.0f;             // z offset from the parent at the last sort
    Gaps frontGaps = 0;
    Gaps backGaps = 0;
};

/// The three depth roots of the play scene: the scene layer, the distant layer and the character drawer.
class DepthManager : public Singleton<DepthManager> {
public:
    using EventObject::Init;
    void Init(engine::Node* sceneLayer, engine::Node* distLayer, engine::Node* storageBoxLayer);
    void AddToSceneLayer(DepthSystem* node, DepthType type);
    void AddToDistLayer(DepthSystem* node, DepthType type);
    void AddToStorageBoxLayer(DepthSystem* node, DepthType type);
    void SortSceneLayer(bool needUpdatePos);
    void SortDistLayer(bool needUpdatePos);
    void SortStorageBoxLayer(bool needUpdatePos);
    /// Forgets the scene and distant roots; the drawer's stays until the next Init replaces it.
    void Clear();

    DepthSystem* SceneLayer() const { return sceneLayer.get(); }
    DepthSystem* DistLayer() const { return distLayer.get(); }

private:
    std::unique_ptr<DepthSystem> sceneLayer, distLayer, storageBoxLayer;
};
