#pragma once
#include "items/base_item.h"

/// A photo in a frame: a new one picks one of its four pictures at random and keeps it from then on.
class PhotoItem : public BaseItem {
public:
    static constexpr int PICTURES = 4;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void PackData(ArchiveObject& obj) override;

    int PhotoId() const { return photoId; }

private:
    void InitPhoto();

    int photoId = 0;  // 1 to 4
};
