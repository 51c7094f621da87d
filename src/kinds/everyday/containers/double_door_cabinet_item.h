#pragma once
#include "engine/object.h"
#include "kinds/everyday/containers/container_item.h"

namespace engine {
class Collider;
}

/// A cupboard with two doors, each with a touch box of its own that follows the door as it opens and shuts.
class DoubleDoorCabinetItem : public ContainerItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;

protected:
    void SetOpenColl() override;
    void SetCloseColl() override;

private:
    engine::Handle<engine::Collider> leftDoorBox, rightDoorBox;               // the model's first and second box
    engine::Handle<engine::Node> openLeft, openRight, closeLeft, closeRight;  // each door's shape in each state
};
