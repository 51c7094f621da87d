/*
 * Walks a template's placeholder nodes and turns them into archive records, filing each in the
 * list of its layer, queuing its model and linking what hangs on it. AddItemModelLoader picks one
 * of three readers by layer; each checks the name, skips a person already in town, stores the
 * record and then hands the children to AddChildItemModelLoader, which recurses with ReadLink.
 * Links hold an index instead of a pointer, so a child's index must be known before its link is
 * written. A name that cannot be read is logged, and nothing below that node is read.
 */
#include "scene/play/placeholder_reader.h"

#include <vector>

#include "data/item_archive_data.h"
#include "data/scene_model.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/read_number.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/util/split_text.h"
#include "scene/play/map_records.h"

namespace {

constexpr std::string_view CHARACTER_PREFIX = "character";
constexpr char CHARACTER_LINK = 'C';  // a link to a character that has its own record
constexpr size_t LINK_PARTS = 3;      // id, depth word, attach type
constexpr size_t DRAWER_PARTS = 4;    // id, map id, x, y

void LogUnknown(const std::string& name) {
    engine::Log::Error("ID为{}的物件不存在", name);
}

/// The node list of a depth word, made when missing; nothing for any other word.
std::optional<std::vector<ChildNodeData>>* NodeList(ItemArchiveData& record, const std::string& word) {
    if (word == "front") return &record.frontNodes;
    if (word == "ahead") return &record.aheadNodes;
    if (word == "behind") return &record.behindNodes;
    if (word == "back") return &record.backNodes;
    return nullptr;
}

/// Reads the children of a node from the last to the first, destroying each at once once it has been read.
template <typename Read>
void ReadAndDestroyChildren(engine::Node* root, Read read) {
    // The count is read anew on each pass; the loop ends because DestroyImmediate takes the child
    // off the root at once.
    while (root->ChildCount() > 0) {
        engine::Node* child = root->Child(root->ChildCount() - 1);
        read(child);
        child->DestroyImmediate();
    }
}

}  // namespace

PlaceholderReader::PlaceholderReader(SceneModel& sceneModel, int currentMapId, QueueModel queue)
    : model(sceneModel), mapId(currentMapId), queueModel(std::move(queue)) {}

std::optional<uint32_t> PlaceholderReader::CharacterIndex(const std::string& id) {
    if (!id.starts_with(CHARACTER_PREFIX)) return std::nullopt;
    // "character12" gives 12; without a readable number after the prefix there is no index.
    return engine::ReadNumber<uint32_t>(id.substr(CHARACTER_PREFIX.size()));
}

void PlaceholderReader::AddItemModelLoader(engine::Node* root, int layer) {
    if (!root) return;
    ReadAndDestroyChildren(root, [&](engine::Node* child) {
        if (layer == GameConst::LAYER_STORAGE_BOX)
            ReadDrawerPlaceholder(child);
        else if (layer == GameConst::LAYER_AMBULANCE)
            ReadAmbulancePlaceholder(child);
        else
            ReadMapPlaceholder(child, layer);
    });
}

bool PlaceholderReader::AlreadyInTown(const ItemData& config) const {
    bool person = config.scriptType == ItemScriptTypeConst::CHARACTER || config.scriptType == ItemScriptTypeConst::BABY;
    // Records are filed before the next placeholder is read, so this also catches a second
    // placeholder of the same person in one template: the one read first, the later child, wins.
    return person && AnyRecordOf(model, {config.id});
}

void PlaceholderReader::ReadMapPlaceholder(engine::Node* child, int layer) {
    auto config = model.GetItemData(child->Name());
    if (!config) return LogUnknown(child->Name());
    // Returning here also leaves out whatever hangs on the placeholder, since its links are read
    // further down.
    if (AlreadyInTown(*config)) return;
    auto record = NewRecord(config, layer, child);
    record->mapId = mapId;
    model.itemArchiveData->push_back(record);
    queueModel(config, config->id);
    AddChildItemModelLoader(*record, child, layer, mapId);
}

void PlaceholderReader::ReadDrawerPlaceholder(engine::Node* child) {
    auto parts = SplitText(child->Name(), ',');
    // The parts are counted before one is used, so parts[1] to parts[3] exist wherever they are
    // read. With "3,1.5,-2" after the id, the home map is 3 and the place is 1.5, -2, wherever the
    // node itself stands.
    auto config = parts.size() == DRAWER_PARTS ? model.GetItemData(parts[0]) : nullptr;
    auto homeMap = parts.size() == DRAWER_PARTS ? engine::ReadNumber<int>(parts[1]) : std::nullopt;
    auto x = parts.size() == DRAWER_PARTS ? engine::ReadNumber<float>(parts[2]) : std::nullopt;
    auto y = parts.size() == DRAWER_PARTS ? engine::ReadNumber<float>(parts[3]) : std::nullopt;
    if (!config || !homeMap || !x || !y) return LogUnknown(child->Name());
    if (AlreadyInTown(*config)) return;
    auto record = ItemArchiveData::CreateBasicData(config, GameConst::LAYER_STORAGE_BOX, *x, *y);
    record->index = NewIndex(*config);
    record->mapId = *homeMap;
    model.storageboxData.push_back(record);
    queueModel(config, config->id);
    AddChildItemModelLoader(*record, child, GameConst::LAYER_STORAGE_BOX, *homeMap);
}

void PlaceholderReader::ReadAmbulancePlaceholder(engine::Node* child) {
    auto config = model.GetItemData(child->Name());
    if (!config) return LogUnknown(child->Name());
    if (AlreadyInTown(*config)) return;
    auto record = NewRecord(config, GameConst::LAYER_SCENE, child);
    record->localX = child->LocalPosition().x;
    record->localY = child->LocalPosition().y;
    record->mapId = GameConst::MAP_AMBULANCE;
    model.ambulanceData.push_back(record);
    queueModel(config, config->id);
    // The record itself lies in the scene layer, but its links are read with the ambulance layer,
    // which steers ReadLink to the ambulance list. The map id passed here has no effect there, as
    // that branch sets MAP_AMBULANCE itself.
    AddChildItemModelLoader(*record, child, GameConst::LAYER_AMBULANCE, mapId);
}

void PlaceholderReader::AddChildItemModelLoader(ItemArchiveData& parent, engine::Node* placeholder, int layer,
                                                int linkMapId) {
    // A copy, since a link's own links are read (and may be destroyed) below it.
    std::vector<engine::Node*> children = placeholder->Children();
    for (engine::Node* child : children) ReadLink(parent, child, layer, linkMapId);
}

void PlaceholderReader::ReadLink(ItemArchiveData& parent, engine::Node* child, int layer, int linkMapId) {
    auto parts = SplitText(child->Name(), ',');
    // "Ccharacter5,front,2" loses its C and gives the id "character5", index 5, attach type 2.
    // Without the C the node describes an item that gets its own record here.
    bool isCharacterLink = !parts[0].empty() && parts[0][0] == CHARACTER_LINK;
    std::string id = isCharacterLink ? parts[0].substr(1) : parts[0];
    auto config = parts.size() == LINK_PARTS ? model.GetItemData(id) : nullptr;
    auto attachType = parts.size() == LINK_PARTS ? engine::ReadNumber<int>(parts[2]) : std::nullopt;
    // Past this check the name has exactly three parts, which makes parts[1] valid further down.
    if (!config || !attachType) return LogUnknown(child->Name());

    std::shared_ptr<ItemArchiveData> record;  // a plain child's own record
    uint32_t index = 0;
    if (isCharacterLink) {
        auto characterIndex = CharacterIndex(id);
        if (!characterIndex) return LogUnknown(child->Name());
        // The link is written from the number alone, whether or not the character's record is
        // found; it relies on NewIndex giving a character that same number.
        index = *characterIndex;
        if (layer == GameConst::LAYER_AMBULANCE) {
            // A character that waits in the drawer rides in the ambulance at the link's place.
            auto character = model.GetItemArchiveData(id);
            if (character && character->mapId == 0) {
                character->localX = child->LocalPosition().x;
                character->localY = child->LocalPosition().y;
                character->mapId = GameConst::MAP_AMBULANCE;
                character->layer = GameConst::LAYER_SCENE;
                // Searches the drawer list, so the drawer's records must be in place before an
                // ambulance template is read.
                CarryAlong(*character);
            }
        }
    } else if (layer == GameConst::LAYER_AMBULANCE) {
        record = NewRecord(config, GameConst::LAYER_SCENE, child);
        record->localX = child->LocalPosition().x;
        record->localY = child->LocalPosition().y;
        record->mapId = GameConst::MAP_AMBULANCE;
        model.ambulanceData.push_back(record);
        index = record->index;
    } else {
        record = NewRecord(config, layer, child);
        record->mapId = linkMapId;
        (layer == GameConst::LAYER_STORAGE_BOX ? model.storageboxData : *model.itemArchiveData).push_back(record);
        index = record->index;
    }

    // Any other depth word yields no list: the child keeps its record but is not linked to the
    // parent.
    if (auto* list = NodeList(parent, parts[1])) {
        // The list is made with its first link, so a record on which nothing hangs at that depth
        // keeps no list at all.
        if (!*list) list->emplace();
        (*list)->push_back({index, *attachType});
    }
    // A character link has no record here, so the nodes below it are not read and its model is not
    // queued from here.
    if (record) {
        AddChildItemModelLoader(*record, child, layer, linkMapId);
        queueModel(config, config->id);
    }
}

void PlaceholderReader::CarryAlong(const ItemArchiveData& rider) {
    for (const auto* links : {&rider.frontNodes, &rider.aheadNodes, &rider.behindNodes, &rider.backNodes}) {
        if (!*links) continue;
        for (const ChildNodeData& link : **links) {
            for (const auto& record : model.storageboxData) {
                // Skipping what already rides in the ambulance ends the recursion even when links
                // form a loop, since the map id is set before the call below.
                if (record->index != link.index || record->mapId == GameConst::MAP_AMBULANCE) continue;
                // The record stays in the drawer list; by this map id JoinDrawerRecords picks it
                // up for a map that holds an ambulance.
                record->mapId = GameConst::MAP_AMBULANCE;
                record->layer = GameConst::LAYER_SCENE;
                CarryAlong(*record);
            }
        }
    }
}

std::shared_ptr<ItemArchiveData> PlaceholderReader::NewRecord(const std::shared_ptr<ItemData>& config, int layer,
                                                              engine::Node* at) {
    // The world position; the ambulance branches store the local one in addition, as localX and
    // localY.
    glm::vec3 position = at->Position();
    auto record = ItemArchiveData::CreateBasicData(config, layer, position.x, position.y);
    record->index = NewIndex(*config);
    return record;
}

uint32_t PlaceholderReader::NewIndex(const ItemData& config) {
    // A character's index comes from its id, so links can name it without finding its record. A
    // character without a readable number gets a generated index, as does any other kind, a baby
    // included.
    if (config.scriptType == ItemScriptTypeConst::CHARACTER)
        if (auto index = CharacterIndex(config.id)) return *index;
    return model.GenerateItemIndex();
}
