#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/archive_object.h"
#include "data/color32.h"
#include "data/item_data.h"

/// How many decimals a stored record keeps of its reals.
namespace StoredDecimals {
inline constexpr int POSITION = 5;      // world, local, platform and map places, and the water surface
inline constexpr int WATER_LINE = 4;    // the item's own water line
inline constexpr int BOBBING = 2;       // the bobbing in water: phase, rest height and amplitude
inline constexpr int MODEL_OFFSET = 3;  // how far a kind has moved its model within the item
}  // namespace StoredDecimals

/// A child hanging on an item: the child's index and how it hangs (the item base's attach type).
struct ChildNodeData {
    uint32_t index = 0;
    int attachType = 0;

    bool operator==(const ChildNodeData&) const = default;
};

/// A stored record that cannot be read: a malformed child or number list.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The archive record of one item instance. Records are shared between the scene model's lists and the live item
/// built from one, so they are held by shared pointer.
struct ItemArchiveData {
    uint32_t index = 0;  // unique across maps and shared lists
    int mapId = 0;       // 1 to 6, GameConst::MAP_ELEVATOR, GameConst::MAP_AMBULANCE, or 0 in the drawer
    float x = 0;         // world position, units
    float y = 0;
    int layer = 0;  // archive layer of GameConst
    int dirX = 0;   // facing: 1 front, -1 back
    // Children by depth list; absent when there are none.
    std::optional<std::vector<ChildNodeData>> frontNodes;
    std::optional<std::vector<ChildNodeData>> aheadNodes;
    std::optional<std::vector<ChildNodeData>> behindNodes;
    std::optional<std::vector<ChildNodeData>> backNodes;
    bool forceStand = false;
    uint32_t createParentIndex = 0;      // the item that made this one; 0 none
    std::vector<uint32_t> createIndexs;  // the items this one made
    std::shared_ptr<ItemData> itemData;
    float floatValue = 0;   // bobbing phase in water, radians
    float floatY = 0;       // rest height in water
    float floatRange = 0;   // bobbing amplitude
    float waterY = 0;       // the water surface
    float waterHeight = 0;  // the item's water line
    uint8_t inElevator = 0;
    float localX = 0;  // inside the elevator or the ambulance
    float localY = 0;
    bool resetPlace = false;  // lies on a platform at placeX, placeY
    float placeX = 0;
    float placeY = 0;
    uint32_t putParentItemIndex = 0;  // the character it was taken off when archived; 0 none
    int putParentItemAttachType = 0;
    int putParentItemDepthType = 0;
    int headId = 0;
    int hairId = 0;
    int bodyId = 0;
    int topsId = 0;
    int topsIconId = 0;
    int pantsId = 0;
    int shoesId = 0;
    int browId = 0;
    int eyeId = 0;
    int noseId = 0;
    int mouthId = 0;
    int featureId = 0;
    Color32 hairColor;
    Color32 bodyColor;
    Color32 color;
    float mapX = 0;  // a character's place in its map while it is in the drawer
    float mapY = 0;
    int state = 0;
    int intParam1 = 0;
    int intParam2 = 0;
    float floatParam1 = 0;
    float floatParam2 = 0;
    float modelX = 0;  // the model's offset inside the item, for sliding parts
    float modelY = 0;
    std::vector<int> intList;
    std::string pixels;  // painted pixels, as the paint board encodes them

    /// Writes a stored record (not a live item) in its stored form.
    void PackData(ArchiveObject& object) const;
    /// Reads a stored record; the keys of kinds by the configuration's script type. Throws ArchiveError when a list
    /// inside is malformed.
    static std::shared_ptr<ItemArchiveData> UnpackData(const ArchiveObject& object, std::shared_ptr<ItemData> config);
    /// The record of a newly made item; its index is given later by the play scene.
    static std::shared_ptr<ItemArchiveData> CreateBasicData(std::shared_ptr<ItemData> config, int layer, float x,
                                                            float y);
};

/// "index,attachType" pairs joined by "|".
std::string PackNodeData(const std::vector<ChildNodeData>& nodes);
/// Nothing for empty text; throws ArchiveError when malformed.
std::optional<std::vector<ChildNodeData>> UnpackNodeData(const std::string& text);
/// Decimal numbers joined by ",".
std::string PackUIntList(const std::vector<uint32_t>& list);
std::string PackIntList(const std::vector<int>& list);
/// Nothing for empty text; throws ArchiveError when malformed.
std::optional<std::vector<int64_t>> UnpackIntList(const std::string& text);
