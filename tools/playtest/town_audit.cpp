#include "playtest/town_audit.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "data/scene_model.h"
#include "framework/consts/item_script_type_const.h"
#include "items/base_item.h"
#include "scene/play/scene.h"

namespace playtest {
namespace {

constexpr float FINGERPRINT_GRAIN = 100.0f;  // positions count to a hundredth of a unit

bool IsCharacter(const ItemData& data) {
    return data.scriptType == ItemScriptTypeConst::CHARACTER || data.scriptType == ItemScriptTypeConst::BABY;
}

/// Kinds that are used up by their nature: a package is gone once opened, and a garment becomes part of the look
/// of whoever puts it on.
constexpr int USED_UP_KINDS[] = {ItemScriptTypeConst::PACKING_BOX, ItemScriptTypeConst::CLOTHING,
                                 ItemScriptTypeConst::SHOES, ItemScriptTypeConst::BABY_CLOTHING};

/// Nothing in the game may take it away: it cannot be eaten, swallowed by a bin, combined with another item or turned
/// into something else, it is of no kind that is used up, and no maker made it (a maker may take back what it made).
bool CannotBeUsedUp(const SceneModel& model, const ItemArchiveData& record) {
    const ItemData& data = *record.itemData;
    return !data.canEat && !data.canDestroy && data.changeId.empty() && record.createParentIndex == 0 &&
           std::find(std::begin(USED_UP_KINDS), std::end(USED_UP_KINDS), data.scriptType) == std::end(USED_UP_KINDS) &&
           !model.GetComposeData(data.id);
}

/// Every stored list of the scene model once: the current map's list is also one of the visited maps'.
std::vector<const ArchiveList*> Lists(const SceneModel& model) {
    std::vector<const ArchiveList*> lists;
    for (const auto& [id, list] : model.mapsData)
        if (list) lists.push_back(list.get());
    lists.push_back(&model.storageboxData);
    lists.push_back(&model.elevatorData);
    lists.push_back(&model.ambulanceData);
    return lists;
}

void CheckLiveIndices(std::vector<std::string>& faults) {
    std::set<uint32_t> seen;
    for (BaseItem* item : Scene::Get().Items())
        if (item && !item->IsDestroying() && !seen.insert(item->Index()).second)
            faults.push_back(fmt::format("two live items share the index {} ({})", item->Index(), item->Id()));
}

}  // namespace

std::vector<std::string> TownAudit::Check() {
    std::vector<std::string> faults;
    Scene& scene = Scene::Get();
    if (scene.isGameStart) {
        CheckLiveIndices(faults);
        scene.SaveMapArchive();
    }
    SceneModel& model = SceneModel::Instance();
    std::map<uint32_t, const ItemArchiveData*> byIndex;
    std::map<std::string, int> characterIds;
    for (const ArchiveList* list : Lists(model))
        for (const auto& record : *list) {
            if (!record || !record->itemData) continue;
            auto [at, fresh] = byIndex.emplace(record->index, record.get());
            if (!fresh)
                faults.push_back(fmt::format("the index {} is used twice, by {} in map {} and {} in map {}",
                                             record->index, at->second->itemData->id, at->second->mapId,
                                             record->itemData->id, record->mapId));
            if (record->index > model.maxItemIndex)
                faults.push_back(fmt::format("{} has the index {}, past the counter {}", record->itemData->id,
                                             record->index, model.maxItemIndex));
            if (IsCharacter(*record->itemData) && ++characterIds[record->itemData->id] == 2)
                faults.push_back(fmt::format("the character {} exists twice", record->itemData->id));
        }
    // Each loss is told once: what is gone is forgotten, and what took its index is seen anew below.
    auto stillThere = [&](std::map<uint32_t, std::string>& seen, const char* what) {
        std::erase_if(seen, [&](const auto& entry) {
            auto found = byIndex.find(entry.first);
            if (found != byIndex.end() && found->second->itemData->id == entry.second) return false;
            faults.push_back(found == byIndex.end()
                                 ? fmt::format("{} {} (index {}) is gone", what, entry.second, entry.first)
                                 : fmt::format("{} {} (index {}) became {}", what, entry.second, entry.first,
                                               found->second->itemData->id));
            return true;
        });
    };
    stillThere(characters, "the character");
    stillThere(keepers, "the item");
    for (const auto& [index, record] : byIndex) {
        if (IsCharacter(*record->itemData))
            characters.emplace(index, record->itemData->id);
        else if (CannotBeUsedUp(model, *record))
            keepers.emplace(index, record->itemData->id);
    }
    return faults;
}

uint64_t TownAudit::Fingerprint() const {
    // FNV-1a over every stored record, in index order.
    constexpr uint64_t OFFSET = 1469598103934665603ULL, PRIME = 1099511628211ULL;
    uint64_t hash = OFFSET;
    auto mix = [&](int64_t value) {
        for (int byte = 0; byte < 8; ++byte)
            hash = (hash ^ ((static_cast<uint64_t>(value) >> (8 * byte)) & 0xff)) * PRIME;
    };
    std::map<uint32_t, const ItemArchiveData*> byIndex;
    for (const ArchiveList* list : Lists(SceneModel::Instance()))
        for (const auto& record : *list)
            if (record && record->itemData) byIndex.emplace(record->index, record.get());
    for (const auto& [index, record] : byIndex) {
        mix(index);
        mix(record->mapId);
        mix(std::lround(record->x * FINGERPRINT_GRAIN));
        mix(std::lround(record->y * FINGERPRINT_GRAIN));
        for (char c : record->itemData->id) mix(c);
    }
    return hash;
}

}  // namespace playtest
