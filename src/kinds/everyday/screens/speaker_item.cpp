/*
 * Steps through a configured list of sounds on taps, looping the current one with a notes effect
 * beside it. The index comes from the archive at Init, is brought into range by PlayMusic and goes
 * back out in PackData.
 */
#include "kinds/everyday/screens/speaker_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"

void SpeakerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    musicIndex = Archive().state;
    PlayMusic();
}

void SpeakerItem::PlayMusic() {
    const auto& pieces = itemData()->dragSound;
    if (!pieces) return;
    // With three pieces the taps give 1, 2, 3, then 4, which is out of range and becomes 0,
    // silence.
    if (musicIndex < 0 || musicIndex > static_cast<int>(pieces->size())) musicIndex = 0;
    if (musicIndex >= 1) {
        PlayDragEffect(NOTES_DEPTH);
        AudioManager::Instance().PlayAudio((*pieces)[static_cast<size_t>(musicIndex - 1)], true, GetAudioPlayer(false));
        return;
    }
    RemoveAudioPlayer();
    StopDragEffect();
}

void SpeakerItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    ++musicIndex;
    PlayMusic();
}

void SpeakerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, musicIndex);
}
