#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/bin_mouth.h"
#include "items/parts/squash.h"

/// A bin that swallows whatever is dropped into its mouth from above, and squashes itself each time.
class TrashcanItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void PlayDestroyShakeAnim() override;
    bool CanDestroyItem(BaseItem* item) override;
    engine::Node* GetDestroyPoint() override;

protected:
    /// The node that squashes: the whole item here.
    virtual void ShowSquash(glm::vec2 scale);

    BinMouth destroyPoint;

private:
    Squash squash;
};
