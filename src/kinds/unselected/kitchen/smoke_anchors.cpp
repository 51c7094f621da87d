/*
 * Finds the anchor nodes once, gives them their depth and keeps one effect for each, at the same
 * index. Callers run Prepare before they switch smoke on, since it is what fills both lists.
 */
#include "kinds/unselected/kitchen/smoke_anchors.h"

#include <string>

#include "data/item_data.h"
#include "engine/node.h"
#include "items/base_item.h"
#include "items/depth_system.h"

namespace {

constexpr const char* ANCHOR_PREFIX = "Efc";
constexpr const char* IN_FRONT = "1";

// Smaller z lies nearer the front: a thickness of 0.002 gives -0.002, and the gap then puts the
// smoke at -0.00219.
double FrontDepth(const BaseItem& grill) {
    return grill.Depth() ? -static_cast<double>(grill.Depth()->FrontThickness()) : 0.0;
}

}  // namespace

bool SmokeAnchors::InFront(const BaseItem& grill) {
    return grill.itemData() && grill.itemData()->scriptParams == IN_FRONT;
}

void SmokeAnchors::Prepare(BaseItem& grill) {
    engine::Node* model = grill.Model();
    // Without a model the search is not marked as done, so a later call tries again.
    if (!found && model) {
        found = true;
        double z = InFront(grill) ? FrontDepth(grill) - IN_FRONT_GAP : PLAIN_DEPTH;
        for (engine::Node* child : model->Children()) {
            // Matches only at the start of the name: "Efc2" passes, "MyEfc" does not.
            if (child->Name().rfind(ANCHOR_PREFIX, 0) != 0) continue;
            child->SetLocalZ(z);
            efcTrans.emplace_back(child);
        }
    }
    const std::string& effect = grill.itemData() ? grill.itemData()->effect : std::string();
    // Once there is an effect for each anchor, repeated calls stop here and make nothing new.
    if (effect.empty() || smokeEfcs.size() >= efcTrans.size()) return;
    smokeEfcs.resize(efcTrans.size());
    for (size_t i = 0; i < efcTrans.size(); ++i) smokeEfcs[i].Make(efcTrans[i].Get(), effect);
}

void SmokeAnchors::UpdateDepth(BaseItem& grill) {
    if (!InFront(grill)) return;
    double z = FrontDepth(grill) - IN_FRONT_GAP;
    for (const auto& anchor : efcTrans)
        if (anchor) anchor->SetLocalZ(z);
}

void SmokeAnchors::Show(bool on) {
    for (const AnchoredEffect& smoke : smokeEfcs) smoke.SetLoop(on);
}

void SmokeAnchors::SetLoop(size_t anchor, bool on) {
    // With no effect in the record the list is empty, and the call does nothing.
    if (anchor < smokeEfcs.size()) smokeEfcs[anchor].SetLoop(on);
}
