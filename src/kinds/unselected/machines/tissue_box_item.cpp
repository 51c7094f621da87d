/*
 * Plays a paper sound after a release, but only for an item whose parent was this box beforehand.
 */
#include "kinds/unselected/machines/tissue_box_item.h"

#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"

void TissueBoxItem::ReleaseAttachItem(BaseItem* item) {
    bool taken = item && item->ParentItem() == this;
    CreateItemMachineItem::ReleaseAttachItem(item);
    if (taken) AudioManager::Instance().PlaySound(AudioConst::PAPER);
}
