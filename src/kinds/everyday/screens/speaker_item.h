#pragma once
#include "items/base_item.h"

/// A music box whose taps go round its pieces of music (its configured drag-sound list) and then silence. The piece it
/// plays is kept.
class SpeakerItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// Plays the piece `musicIndex` names (from 1) in a loop, or falls silent at 0.
    void PlayMusic();
    int MusicIndex() const { return musicIndex; }

private:
    static constexpr float NOTES_DEPTH = -0.0004f;  // the notes' effect in front of the box

    int musicIndex = 0;  // 0 silent, k the k-th piece
};
