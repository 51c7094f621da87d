#pragma once
#include <vector>

#include "engine/object.h"
#include "items/parts/anchored_effect.h"

namespace engine {
class Node;
}
class BaseItem;

/// The smoke of a grill: one pooled effect of the record's `effect` over each model child whose name starts with
/// "Efc", in child order. With the record's free parameters "1" the smoke stands in front of all the grill carries.
class SmokeAnchors {
public:
    /// Finds the anchors on first use, sets their depth and makes the missing effects.
    void Prepare(BaseItem& grill);
    /// Puts the anchors in front of what the grill carries again, when the record asks for it.
    void UpdateDepth(BaseItem& grill);
    /// Every anchor's smoke on or off.
    void Show(bool on);
    /// One anchor's smoke on or off.
    void SetLoop(size_t anchor, bool on);
    size_t Count() const { return efcTrans.size(); }
    engine::Node* Anchor(size_t anchor) const { return efcTrans[anchor].Get(); }
    engine::Node* Smoke(size_t anchor) const { return anchor < smokeEfcs.size() ? smokeEfcs[anchor].Get() : nullptr; }

private:
    static constexpr double IN_FRONT_GAP = 0.00019;  // before the front of what the grill carries
    static constexpr double PLAIN_DEPTH = -0.00001;  // just before the grill's own drawing

    static bool InFront(const BaseItem& grill);

    bool found = false;
    std::vector<engine::Handle<engine::Node>> efcTrans;
    std::vector<AnchoredEffect> smokeEfcs;
};
