#pragma once
#include <string>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/partner_item.h"

namespace engine {
class HingeJoint;
}

/// A tool's cable: a chain of hinged links that hangs from where the rope stands, its end link tied to a part of the
/// tool (both named by the free configuration text, "tool id,part name") and a line drawn from there to the part.
/// The line takes the cable's configured colour. A cable whose tool or part cannot be found hangs untied.
class RopeItem : public BaseItem {
public:
    static constexpr float BEHIND_TOOL = 0.00001f;  // world z of the cable behind the tool part it is tied to
    static constexpr float CABLE_WIDTH = 0.12f;     // world units of the line, as wide as the drawn links

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;

    /// Lays the chain out afresh on where the tool is now.
    void ResetJoint();
    engine::Node* Target() const { return target.Get(); }
    engine::HingeJoint* Joint() const { return joint.Get(); }

private:
    void TieToTool();

    std::string targetId, targetName;
    PartnerItem tool;
    engine::Handle<engine::Node> target;
    engine::Handle<engine::HingeJoint> joint;
};
