#include "kinds/unselected/salon/face_lift_machine_bed_item.h"

#include "characters/character_item.h"
#include "kinds/unselected/salon/face_lift_machine_item.h"

bool FaceLiftMachineBedItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    bool attached = BaseItem::AttachItem(item, depthType, how, updatePosition);
    auto* patient = dynamic_cast<CharacterItem*>(item);
    auto* machine = dynamic_cast<FaceLiftMachineItem*>(ParentItem());
    // Only a patient laid down now: one put back while the room is built keeps the face the machine was left with.
    if (!attached || updatePosition || !patient || !patient->IsCharacter() || !machine) return attached;
    machine->InitFace(patient->GetEyeId(), patient->GetNoseId(), patient->GetBrowId(), patient->GetMouthId(),
                      patient->GetFeatureId());
    machine->InitColor(patient->GetBodyColor());
    return attached;
}
