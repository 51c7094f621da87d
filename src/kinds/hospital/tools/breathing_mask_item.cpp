#include "kinds/hospital/tools/breathing_mask_item.h"

#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"

void BreathingMaskItem::OnAttachItemComplete(bool updatePosition) {
    BaseItem::OnAttachItemComplete(updatePosition);
    // A scene build that puts it back on its patient places it: only a finger's drop breathes.
    BaseItem* parent = ParentItem();
    if (parent && parent->IsCharacter() && !updatePosition)
        AudioManager::Instance().PlaySound(AudioConst::BREATHING_MACHINE);
}
