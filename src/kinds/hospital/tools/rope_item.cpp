/*
 * Ties a chain of hinged links to a named part of a tool and draws a line across the last gap.
 * Init reads the tool id and part name, ResetState does the tying once the tool can be looked up,
 * and LateTick keeps the cable's depth just behind the part. An empty targetId means there is
 * nothing to tie; a set joint means the tie is made.
 */
#include "kinds/hospital/tools/rope_item.h"

#include <string>
#include <vector>

#include "data/item_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/line_renderer.h"
#include "framework/behaviours/line.h"
#include "framework/util/trace.h"
#include "items/parts/script_params.h"

void RopeItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const std::string& params = itemData() ? itemData()->scriptParams : std::string();
    std::vector<std::string> fields = ScriptParams::Fields(params);
    // Returning here leaves targetId empty, and TieToTool then gives up without a second warning.
    if (fields.size() != 2 || fields[0].empty() || fields[1].empty()) {
        engine::Log::Warning("cable {} hangs untied: \"{}\" is not \"tool id,part name\"", Id(), params);
        return;
    }
    targetId = fields[0];
    targetName = fields[1];
    tool.ById(targetId);
}

void RopeItem::ResetState() {
    BaseItem::ResetState();
    TieToTool();
}

void RopeItem::TieToTool() {
    // Later resets leave a tied cable alone, while one whose tool was not found is tried again.
    if (targetId.empty() || joint) return;
    BaseItem* found = tool.Get();
    if (!found) {
        Trace::LogWarning(Id() + "无法找到目标物件", GetNode());
        return;
    }
    engine::Node* part = found->Model() ? found->Model()->Find(targetName) : nullptr;
    // The last child of the model is taken as the end of the chain, so the order of the links in
    // the model matters.
    engine::Node* end = model && model->ChildCount() > 0 ? model->Child(model->ChildCount() - 1) : nullptr;
    if (!part || !end) return;
    std::vector<engine::HingeJoint*> joints;
    end->GetComponentsInChildren(joints, true);
    engine::HingeJoint* free = nullptr;
    // A joint with a connected body already holds two links together; the first without one is the
    // loose end for the tool.
    for (engine::HingeJoint* candidate : joints)
        if (!candidate->connectedBody) {
            free = candidate;
            break;
        }
    // Nothing has been changed up to this point, so a failed attempt leaves no half-made tie
    // behind.
    if (!free) return;
    // The tool part is moved by the game, so its body is kinematic; a part drawn without one is given it here.
    engine::Body* body = part->GetComponent<engine::Body>();
    if (!body) body = part->AddComponent<engine::Body>(engine::BodyType::Kinematic);
    target.Reset(part);
    joint.Reset(free);
    free->Tie(body);
    auto* renderer = end->GetComponent<engine::LineRenderer>();
    if (!renderer) renderer = end->AddComponent<engine::LineRenderer>();
    Color32 colour = GetBodyColor();
    renderer->color = colour.Tint();
    Line* line = end->GetComponent<Line>();
    if (!line) line = end->AddComponent<Line>();
    line->width = CABLE_WIDTH;
    line->point1.Reset(free->GetNode());
    line->point2.Reset(part);
}

void RopeItem::LateTick() {
    if (engine::Node* part = target.Get()) {
        glm::vec3 at = GetNode()->Position();
        // Depth alone follows the part: x and y stay where the rope stands, and with the part at z
        // 2 the cable lies at 2.00001.
        GetNode()->SetPosition(glm::vec3(at.x, at.y, part->Position().z + BEHIND_TOOL));
    }
}

void RopeItem::ResetJoint() {
    if (joint) joint->Reseat();
}
