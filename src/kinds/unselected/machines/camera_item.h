#pragma once
#include "items/base_item.h"
#include "items/parts/button.h"

/// A camera on a stand: a tap on its lens takes a photo, which drops out in front of it, while fewer photos than it
/// may make are about.
class CameraItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;

private:
    Button cameraTrans;  // the model's "Camera", the lens
};
