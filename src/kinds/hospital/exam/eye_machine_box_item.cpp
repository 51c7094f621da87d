/*
 * Keeps the eye machine informed of what stands on its step. Attaching and releasing both do the
 * base class's work first and then go through Report, which sends characters and all other items
 * to different methods of the parent machine. A step without such a parent still holds items but
 * reports nothing.
 */
#include "kinds/hospital/exam/eye_machine_box_item.h"

#include "engine/node.h"
#include "framework/consts/item_script_type_const.h"
#include "kinds/hospital/exam/eye_machine_item.h"

EyeMachineItem* EyeMachineBoxItem::Machine() const {
    BaseItem* parent = ParentItem();
    if (!parent || parent->ScriptType() != ItemScriptTypeConst::EYE_MACHINE) return nullptr;
    return dynamic_cast<EyeMachineItem*>(parent);
}

void EyeMachineBoxItem::Report(BaseItem* item, bool arrived) const {
    EyeMachineItem* machine = Machine();
    if (!machine || !item) return;
    // A character becomes the machine's patient, and one leaving clears that place; anything else
    // counts as a test tool.
    if (item->ScriptType() == ItemScriptTypeConst::CHARACTER)
        machine->SetTargetCharacter(arrived ? item : nullptr);
    else if (arrived)
        machine->AddEyeTestTool(item);
    else
        machine->RemoveEyeTestTool(item);
}

bool EyeMachineBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    // The machine hears only of what has come to stand on the step.
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    Report(item, true);
    return true;
}

void EyeMachineBoxItem::ReleaseAttachItem(BaseItem* item) {
    // The base lets go first, so the machine updates its screen when the item is already off the
    // step.
    BaseItem::ReleaseAttachItem(item);
    Report(item, false);
}

void EyeMachineBoxItem::ReleaseEyeTestTool() {
    // The list is held in a local vector, so releasing children inside the loop does not disturb
    // the walk.
    std::vector<BaseItem*> children = ChildItems();
    float floorY = GetNode()->Position().y;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        BaseItem* child = *it;
        // Released before it falls, so the machine has dropped the item by the time it moves.
        ReleaseAttachItem(child);
        if (child->ScriptType() == ItemScriptTypeConst::CHARACTER) child->TakePose(Pose::Idle);
        child->DropDown(glm::vec2(child->GetNode()->Position().x, floorY), false);
    }
}
