#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class SpriteAssets;
namespace engine {
class SpriteRenderer;
}

/// A television that shows the next of its pictures at each tap and keeps the one it shows.
class TVItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// Shows picture `val`, wrapped into the list: below 0 the last, past the end the first.
    void SetDisplay(int val);
    int PictureIndex() const { return index; }

private:
    int PictureCount() const;

    engine::Handle<SpriteAssets> pictures;  // on the screen "Light"
    engine::Handle<engine::SpriteRenderer> display;
    int index = 0;
};
