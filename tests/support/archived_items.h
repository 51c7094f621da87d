#pragma once
#include <memory>

#include "data/archivable.h"
#include "data/item_archive_data.h"
#include "data/scene_model.h"

namespace test_support {

/// A live item as the play scene hands it to the archive: its record stands for everything the item would pack.
struct ArchivedItem final : Archivable {
    std::shared_ptr<ItemArchiveData> record;
    bool alive = true;
    bool insideCharacter = false;  // stands for one kept in the drawer

    bool IsAlive() const override { return alive; }
    bool HasTransform() const override { return true; }
    const ItemData& Config() const override { return *record->itemData; }
    bool IsInsideCharacter() const override { return insideCharacter; }
    void ReleaseKeptInScene() override {}
    void PackData(ArchiveObject& object) override { record->PackData(object); }
};

/// Fills the item table with one kind of each sort that the archive files apart: a plain "chair", the character
/// "kid", the making machine "maker", the food "cake", the "elevator" and the "ambulance".
void AddArchiveKinds(SceneModel& model);

}  // namespace test_support
