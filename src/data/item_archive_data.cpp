/*
 * Turns the archive record of one item into a keyed object and back, and builds the first record
 * of a new item. PackData writes a few keys every time and the others when they hold something,
 * whatever the item's kind. UnpackData reads the common keys itself, then ReadKindKeys fills the
 * fields that KindKeys names for the script type, so a non-zero field that its kind does not list
 * is written but not read back. Child and number lists travel as short texts, and a malformed one
 * throws ArchiveError when it is read. CreateBasicData uses no archive: its starting values come
 * from the configuration or from constants.
 */
#include "data/item_archive_data.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "framework/consts/attribute_name.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/util/split_text.h"

namespace {

namespace Key = AttributeName;
namespace Script = ItemScriptTypeConst;

// Goes into floatParam1, the field that holds a cup's level too, but is the same for every new
// test tube: scriptParams has no say in it.
constexpr float NEW_TEST_TUBE_LEVEL = 0.5f;

/// The level that a new cup of this configuration starts at: its free text read as a number from 0 to 1 (a glass of
/// milk is poured before the child comes), else empty.
float NewCupLevel(const std::string& text) {
    float level = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The number must take up the whole text: "0.5" gives 0.5, while "0.5x" stops before the end
    // and gives 0. from_chars skips no leading blanks, so " 0.5" gives 0 as well.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    // Keeps a parsed number in range: "1.7" becomes 1 and "-0.2" becomes 0.
    return std::clamp(level, 0.0f, 1.0f);
}
// The face that a new face-lift machine shows.
constexpr int FACE_LIFT_FEATURE = 6, FACE_LIFT_BROW = 4, FACE_LIFT_EYE = 2, FACE_LIFT_NOSE = 3, FACE_LIFT_MOUTH = 8;

// Leaves the key out for 0, which keeps records short but means that a reader cannot tell 0 from
// never set. Callers widen their ints with int64_t{...} because a plain int converts equally well
// to int64_t and to float, so the call would be ambiguous between the two overloads.
void SetIfSet(ArchiveObject& object, const char* key, int64_t value) {
    if (value != 0) object.SetInt(key, value);
}

void SetIfSet(ArchiveObject& object, const char* key, float value) {
    if (value != 0) object.SetFloat(key, value);
}

// The zero test looks at the value before it is cut to its decimals, so 0.001 with 2 decimals
// still gets a key.
void SetFixedIfSet(ArchiveObject& object, const char* key, float value, int decimals) {
    if (value != 0) object.SetFixed(key, value, decimals);
}

// Each channel is left out on its own: pure red (255, 0, 0) writes the red key alone, and black
// writes none. Alpha is not stored; ReadColour sets it to 255.
void SetColourIfSet(ArchiveObject& object, const char* r, const char* g, const char* b, Color32 colour) {
    SetIfSet(object, r, int64_t{colour.r});
    SetIfSet(object, g, int64_t{colour.g});
    SetIfSet(object, b, int64_t{colour.b});
}

// An absent list and an empty one are stored alike, as no key, so the difference between them does
// not survive storing.
void SetNodesIfSet(ArchiveObject& object, const char* key, const std::optional<std::vector<ChildNodeData>>& nodes) {
    if (nodes && !nodes->empty()) object.SetText(key, PackNodeData(*nodes));
}

// Clamps before the cast, since a bare cast to a byte would wrap: 256 would turn into 0 and -1
// into 255, where this gives 255 and 0.
uint8_t ColourByte(const ArchiveObject& object, const char* key) {
    int value = object.GetInt(key);
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

Color32 ReadColour(const ArchiveObject& object, const char* r, const char* g, const char* b) {
    return {ColourByte(object, r), ColourByte(object, g), ColourByte(object, b), 255};
}

// The keys that kinds write beside the common ones, by script type.
enum class KindKey {
    IntParam1,
    IntParam2,
    PartIds,
    // A baby has fewer parts than a character: head, tops and body, without hair, tops icon, pants
    // or shoes.
    BabyPartIds,
    FaceIds,
    TopsIcon,
    HairColour,
    BodyColour,
    Colour,
    MapPlace,
    Pixels,
    ModelX,
    ModelY,
    IntList,
    FloatParam1,
    FloatParam2
};

// Steers reading alone; PackData does not consult it. A kind that starts to use another of these
// fields must name it here, or the value is lost when the record is loaded. The result is a set,
// so each key is handled once, in the order of the enum.
std::set<KindKey> KindKeys(int scriptType) {
    using K = KindKey;
    switch (scriptType) {
        case Script::CHARACTER:
            return {K::IntParam1, K::PartIds, K::FaceIds, K::HairColour, K::BodyColour, K::Colour, K::MapPlace};
        case Script::BABY:
            return {K::IntParam1, K::BabyPartIds, K::FaceIds, K::BodyColour, K::Colour};
        case Script::PAINT_BOARD:
            return {K::Pixels, K::Colour};
        case Script::BRUSH:
            return {K::Colour};
        case Script::SLIDING_DOOR:
            return {K::ModelX};
        case Script::CLOTHING:
            return {K::TopsIcon};
        case Script::CLOTHING_MACHINE:
        case Script::FAN:
            return {K::IntParam1};
        case Script::PUSH_PULL_CABINET:
        case Script::ROTATE_ITEM:
            return {K::IntParam1, K::IntParam2};
        case Script::WATER_PIPE:
        case Script::SCANNER:
        case Script::SCANNER_DISPLAYER:
        case Script::CURTAIN_B:
        case Script::HEIGHT_MACHINE:
        case Script::OPERATION_MACHINE:
            return {K::ModelX, K::ModelY};
        case Script::TOUCH_MOVE:
            return {K::ModelY};  // the sliding part writes its model y
        case Script::CAR:
            return {K::IntParam1, K::IntParam2, K::BodyColour, K::Colour};
        case Script::FOOD:
            return {K::BodyColour};
        case Script::CUP:
        case Script::TEST_TUBE:
            return {K::FloatParam1, K::BodyColour};  // a test tube writes a cup's keys
        case Script::GASHAPON_MACHINE:
        case Script::QUEUING_MACHINE:
        case Script::ELEMENT_CREATOR:
            return {K::IntList};
        case Script::FACE_LIFT_MACHINE:
            return {K::FaceIds};
        case Script::BEVERAGE:
        case Script::NEEDLE_TUBING:
        case Script::FEEDER:
        case Script::INFUSION_BAG:
        case Script::THERMOOMETER_B:
            return {K::FloatParam1};
        case Script::EYE_MACHINE_DISPLAYER:
            return {K::FloatParam1, K::FloatParam2};
        // Kinds without an entry have just the common keys, such as state and the place.
        default:
            return {};
    }
}

// Fills only the fields that the kind lists; the others keep the defaults of a new record. It can
// throw ArchiveError through the number list.
void ReadKindKeys(const ArchiveObject& o, ItemArchiveData& r, int scriptType) {
    for (KindKey key : KindKeys(scriptType)) {
        switch (key) {
            case KindKey::IntParam1:
                r.intParam1 = o.GetInt(Key::INT_PARAM_1);
                break;
            case KindKey::IntParam2:
                r.intParam2 = o.GetInt(Key::INT_PARAM_2);
                break;
            case KindKey::PartIds:
                r.headId = o.GetInt(Key::HEAD_ID);
                r.hairId = o.GetInt(Key::HAIR_ID);
                r.bodyId = o.GetInt(Key::BODY_ID);
                r.topsId = o.GetInt(Key::TOPS_ID);
                r.topsIconId = o.GetInt(Key::TOPS_ICON_ID);
                r.pantsId = o.GetInt(Key::PANTS_ID);
                r.shoesId = o.GetInt(Key::SHOES_ID);
                break;
            case KindKey::BabyPartIds:
                r.headId = o.GetInt(Key::HEAD_ID);
                r.topsId = o.GetInt(Key::TOPS_ID);
                r.bodyId = o.GetInt(Key::BODY_ID);
                break;
            case KindKey::FaceIds:
                r.browId = o.GetInt(Key::BROW_ID);
                r.eyeId = o.GetInt(Key::EYE_ID);
                r.noseId = o.GetInt(Key::NOSE_ID);
                r.mouthId = o.GetInt(Key::MOUTH_ID);
                r.featureId = o.GetInt(Key::FEATURE_ID);
                break;
            case KindKey::TopsIcon:
                r.topsIconId = o.GetInt(Key::TOPS_ICON_ID);
                break;
            case KindKey::HairColour:
                r.hairColor = ReadColour(o, Key::HAIR_COLOR_R, Key::HAIR_COLOR_G, Key::HAIR_COLOR_B);
                break;
            case KindKey::BodyColour:
                r.bodyColor = ReadColour(o, Key::BODY_COLOR_R, Key::BODY_COLOR_G, Key::BODY_COLOR_B);
                break;
            case KindKey::Colour:
                r.color = ReadColour(o, Key::COLOR_R, Key::COLOR_G, Key::COLOR_B);
                break;
            case KindKey::MapPlace:
                r.mapX = o.GetFloat(Key::MAP_X);
                r.mapY = o.GetFloat(Key::MAP_Y);
                break;
            case KindKey::Pixels:
                r.pixels = o.GetText(Key::PIXELS);
                break;
            case KindKey::ModelX:
                r.modelX = o.GetFloat(Key::MODEL_X);
                break;
            case KindKey::ModelY:
                r.modelY = o.GetFloat(Key::MODEL_Y);
                break;
            case KindKey::IntList:
                // Empty text yields no list, and intList then stays empty.
                if (auto list = UnpackIntList(o.GetText(Key::INT_LIST)))
                    for (int64_t value : *list) r.intList.push_back(static_cast<int>(value));
                break;
            case KindKey::FloatParam1:
                r.floatParam1 = o.GetFloat(Key::FLOAT_PARAM_1);
                break;
            case KindKey::FloatParam2:
                r.floatParam2 = o.GetFloat(Key::FLOAT_PARAM_2);
                break;
        }
    }
}

// The numbers 4, 5 and 6 become "4,5,6"; an empty list becomes empty text, which UnpackIntList
// reads as no list.
template <typename T>
std::string JoinNumbers(const std::vector<T>& list) {
    return fmt::format("{}", fmt::join(list, ","));
}

// Parses one entry; the whole list is passed along just for the error message.
int64_t WholeNumber(const std::string& text, const std::string& list) {
    auto value = ParseNumber(text);
    // Casting to an integer and back exposes a fraction: 3.5 comes back as 3, differs and is
    // refused, while 3.0 passes.
    if (!value || *value != static_cast<double>(static_cast<int64_t>(*value)))
        throw ArchiveError(fmt::format("not a whole number: \"{}\" in \"{}\"", text, list));
    return static_cast<int64_t>(*value);
}

}  // namespace

std::string PackNodeData(const std::vector<ChildNodeData>& nodes) {
    std::string text;
    for (const auto& node : nodes) {
        // The text is empty only before the first node, as each node adds at least "0,0". Nodes
        // {7, 1} and {12, 3} become "7,1|12,3".
        if (!text.empty()) text += '|';
        text += fmt::format("{},{}", node.index, node.attachType);
    }
    return text;
}

std::optional<std::vector<ChildNodeData>> UnpackNodeData(const std::string& text) {
    // Mirrors SetNodesIfSet, which stores no key for an item without children.
    if (text.empty()) return std::nullopt;
    std::vector<ChildNodeData> nodes;
    for (const auto& pair : SplitText(text, '|')) {
        auto parts = SplitText(pair, ',');
        // Each pair needs exactly two parts, so "7" and "7,1,2" are both refused, and one bad pair
        // rejects the whole list.
        if (parts.size() != 2)
            throw ArchiveError(fmt::format("not an index and attach type: \"{}\" in \"{}\"", pair, text));
        int64_t index = WholeNumber(parts[0], text);
        // Checked before narrowing to 32 bits, where 4294967296 would become 0 and -1 would become
        // 4294967295, the index of some other item or of none.
        if (index < 0 || index > UINT32_MAX) throw ArchiveError("not an item index: \"" + pair + "\"");
        nodes.push_back({static_cast<uint32_t>(index), static_cast<int>(WholeNumber(parts[1], text))});
    }
    return nodes;
}

std::string PackUIntList(const std::vector<uint32_t>& list) {
    return JoinNumbers(list);
}

std::string PackIntList(const std::vector<int>& list) {
    return JoinNumbers(list);
}

// Returns 64-bit numbers so that one parser serves both unsigned indexes and plain ints; callers
// narrow them, and UnpackData checks the range of indexes first.
std::optional<std::vector<int64_t>> UnpackIntList(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::vector<int64_t> list;
    for (const auto& part : SplitText(text, ',')) list.push_back(WholeNumber(part, text));
    return list;
}

// Index, id, place, layer, facing, map and local place are written even when they are zero. A new
// field needs a line here and a matching read in UnpackData or, for a kind's own field, in
// ReadKindKeys and KindKeys.
void ItemArchiveData::PackData(ArchiveObject& o) const {
    o.SetInt(Key::INDEX, index);
    // UnpackData does not read this key: its caller has to find the configuration and pass it in.
    // A record without configuration stores an empty id.
    o.SetText(Key::ID, itemData ? itemData->id : std::string());
    o.SetFixed(Key::X, x, StoredDecimals::POSITION);
    o.SetFixed(Key::Y, y, StoredDecimals::POSITION);
    o.SetInt(Key::LAYER, layer);
    o.SetInt(Key::DIR_X, dirX);
    SetIfSet(o, Key::CREATE_PARENT_INDEX, int64_t{createParentIndex});
    if (!createIndexs.empty()) o.SetText(Key::CREATE_INDEXS, PackUIntList(createIndexs));
    if (forceStand) o.SetTrue(Key::FORCE_STAND);
    SetNodesIfSet(o, Key::FRONT_NODES, frontNodes);
    SetNodesIfSet(o, Key::AHEAD_NODES, aheadNodes);
    SetNodesIfSet(o, Key::BEHIND_NODES, behindNodes);
    SetNodesIfSet(o, Key::BACK_NODES, backNodes);
    SetIfSet(o, Key::HEAD_ID, int64_t{headId});
    SetIfSet(o, Key::HAIR_ID, int64_t{hairId});
    SetIfSet(o, Key::BODY_ID, int64_t{bodyId});
    SetIfSet(o, Key::TOPS_ID, int64_t{topsId});
    SetIfSet(o, Key::TOPS_ICON_ID, int64_t{topsIconId});
    SetIfSet(o, Key::PANTS_ID, int64_t{pantsId});
    SetIfSet(o, Key::SHOES_ID, int64_t{shoesId});
    SetIfSet(o, Key::BROW_ID, int64_t{browId});
    SetIfSet(o, Key::EYE_ID, int64_t{eyeId});
    SetIfSet(o, Key::NOSE_ID, int64_t{noseId});
    SetIfSet(o, Key::MOUTH_ID, int64_t{mouthId});
    SetIfSet(o, Key::FEATURE_ID, int64_t{featureId});
    SetColourIfSet(o, Key::HAIR_COLOR_R, Key::HAIR_COLOR_G, Key::HAIR_COLOR_B, hairColor);
    SetColourIfSet(o, Key::BODY_COLOR_R, Key::BODY_COLOR_G, Key::BODY_COLOR_B, bodyColor);
    SetColourIfSet(o, Key::COLOR_R, Key::COLOR_G, Key::COLOR_B, color);
    SetIfSet(o, Key::STATE, int64_t{state});
    SetIfSet(o, Key::MODEL_X, modelX);
    SetIfSet(o, Key::MODEL_Y, modelY);
    if (!intList.empty()) o.SetText(Key::INT_LIST, PackIntList(intList));
    SetFixedIfSet(o, Key::FLOAT_VALUE, floatValue, StoredDecimals::BOBBING);
    SetFixedIfSet(o, Key::FLOAT_Y, floatY, StoredDecimals::BOBBING);
    SetFixedIfSet(o, Key::FLOAT_RANGE, floatRange, StoredDecimals::BOBBING);
    // The water line and the water surface keep 4 and 5 decimals, so two equal values can differ
    // once stored: 1.234567 is kept as 1.2346 here and as 1.23457 in WATER_Y.
    SetFixedIfSet(o, Key::WATER_HEIGHT, waterHeight, StoredDecimals::WATER_LINE);
    SetFixedIfSet(o, Key::WATER_Y, waterY, StoredDecimals::POSITION);
    // Written even when 0, because 0 is a real place: the drawer.
    o.SetInt(Key::MAP_ID, mapId);
    o.SetFixed(Key::LOCAL_X, localX, StoredDecimals::POSITION);
    o.SetFixed(Key::LOCAL_Y, localY, StoredDecimals::POSITION);
    SetIfSet(o, Key::INT_PARAM_1, int64_t{intParam1});
    SetIfSet(o, Key::INT_PARAM_2, int64_t{intParam2});
    if (!pixels.empty()) o.SetText(Key::PIXELS, pixels);
    SetIfSet(o, Key::FLOAT_PARAM_1, floatParam1);
    SetIfSet(o, Key::FLOAT_PARAM_2, floatParam2);
    SetIfSet(o, Key::MAP_X, mapX);
    SetIfSet(o, Key::MAP_Y, mapY);
    // Stored as the number 1, unlike forceStand, which uses SetTrue; UnpackData compares with 1 to
    // match.
    if (resetPlace) o.SetInt(Key::RESET_PLACE, 1);
    SetIfSet(o, Key::PLACE_X, placeX);
    SetIfSet(o, Key::PLACE_Y, placeY);
    SetIfSet(o, Key::PUT_PARENT_ITEM_INDEX, int64_t{putParentItemIndex});
    SetIfSet(o, Key::PUT_PARENT_ITEM_ATTACH_TYPE, int64_t{putParentItemAttachType});
    SetIfSet(o, Key::PUT_PARENT_ITEM_DEPTH_TYPE, int64_t{putParentItemDepthType});
}

// The configuration may be null: the common fields are still read, and itemData stays null.
std::shared_ptr<ItemArchiveData> ItemArchiveData::UnpackData(const ArchiveObject& o, std::shared_ptr<ItemData> config) {
    auto r = std::make_shared<ItemArchiveData>();
    r->index = o.GetUInt(Key::INDEX);
    r->x = o.GetFloat(Key::X);
    r->y = o.GetFloat(Key::Y);
    r->layer = o.GetInt(Key::LAYER);
    r->dirX = o.GetInt(Key::DIR_X);
    r->createParentIndex = o.GetUInt(Key::CREATE_PARENT_INDEX);
    if (auto made = UnpackIntList(o.GetText(Key::CREATE_INDEXS))) {
        for (int64_t index : *made) {
            // The same range rule as for child indexes, applied here because UnpackIntList accepts
            // any whole number.
            if (index < 0 || index > UINT32_MAX) throw ArchiveError("not an item index: " + std::to_string(index));
            r->createIndexs.push_back(static_cast<uint32_t>(index));
        }
    }
    r->forceStand = o.GetBool(Key::FORCE_STAND);
    r->frontNodes = UnpackNodeData(o.GetText(Key::FRONT_NODES));
    r->aheadNodes = UnpackNodeData(o.GetText(Key::AHEAD_NODES));
    r->behindNodes = UnpackNodeData(o.GetText(Key::BEHIND_NODES));
    r->backNodes = UnpackNodeData(o.GetText(Key::BACK_NODES));
    r->state = o.GetInt(Key::STATE);
    r->floatValue = o.GetFloat(Key::FLOAT_VALUE);
    r->floatY = o.GetFloat(Key::FLOAT_Y);
    r->floatRange = o.GetFloat(Key::FLOAT_RANGE);
    r->waterHeight = o.GetFloat(Key::WATER_HEIGHT);
    r->waterY = o.GetFloat(Key::WATER_Y);
    r->mapId = o.GetInt(Key::MAP_ID);
    r->localX = o.GetFloat(Key::LOCAL_X);
    r->localY = o.GetFloat(Key::LOCAL_Y);
    r->resetPlace = o.GetInt(Key::RESET_PLACE) == 1;
    r->placeX = o.GetFloat(Key::PLACE_X);
    r->placeY = o.GetFloat(Key::PLACE_Y);
    r->putParentItemIndex = o.GetUInt(Key::PUT_PARENT_ITEM_INDEX);
    r->putParentItemAttachType = o.GetInt(Key::PUT_PARENT_ITEM_ATTACH_TYPE);
    r->putParentItemDepthType = o.GetInt(Key::PUT_PARENT_ITEM_DEPTH_TYPE);
    // Has to run before the move below, which leaves config null. Without a configuration the
    // script type is unknown, so a field like intParam1 stays 0 and a later PackData leaves out
    // its key.
    if (config) ReadKindKeys(o, *r, config->scriptType);
    r->itemData = std::move(config);
    return r;
}

// Index and mapId stay 0 here. What the switch sets for a kind is also listed for it in KindKeys,
// or is a common field such as state; keep it so, or the starting value will not survive a save
// and load.
std::shared_ptr<ItemArchiveData> ItemArchiveData::CreateBasicData(std::shared_ptr<ItemData> config, int layer, float x,
                                                                  float y) {
    auto r = std::make_shared<ItemArchiveData>();
    r->x = x;
    r->y = y;
    r->layer = layer;
    r->dirX = 1;
    r->itemData = config;
    // Without a configuration the record holds just place, layer and facing.
    if (!config) return r;
    const ItemData& c = *config;
    r->forceStand = c.forceStand;
    r->state = c.state;
    // The water surface is taken to be at the creation height and the rest height lies below it by
    // floatWaterHeight: with y 2 and a depth of 0.5, waterY and waterHeight are 2 and floatY is
    // 1.5.
    if (c.floatType == GameConst::FLOAT_STATIC_IN_WATER) {
        r->waterHeight = r->waterY = y;
        r->floatY = y - c.floatWaterHeight;
    }
    switch (c.scriptType) {
        case Script::CHARACTER:
            r->headId = c.headId, r->hairId = c.hairId, r->bodyId = c.bodyId, r->topsId = c.topsId;
            r->topsIconId = c.topsIconId, r->pantsId = c.pantsId, r->shoesId = c.shoesId, r->browId = c.browId;
            r->eyeId = c.eyeId, r->noseId = c.noseId, r->mouthId = c.mouthId, r->featureId = c.featureId;
            r->hairColor = c.hairColor;
            r->bodyColor = c.bodyColor;
            // A new character's remembered map place starts as the spot where it is made.
            r->mapX = x;
            r->mapY = y;
            break;
        case Script::PAINT_BOARD:
        case Script::BRUSH:
            r->color = c.color;
            break;
        case Script::CLOTHING:
            // Only the icon is copied; the garment's other part ids remain in the configuration.
            r->topsIconId = c.topsIconId;
            break;
        case Script::PUSH_PULL_CABINET:
            r->intParam1 = 0;
            r->intParam2 = 1;
            break;
        case Script::CAR:
            r->bodyColor = c.bodyColor;
            r->color = c.color;
            // One tyre id fills both parameters, so a configured tyreId of 3 starts the car with 3
            // in each.
            r->intParam1 = r->intParam2 = c.tyreId;
            break;
        case Script::FACE_LIFT_MACHINE:
            r->featureId = FACE_LIFT_FEATURE, r->browId = FACE_LIFT_BROW, r->eyeId = FACE_LIFT_EYE;
            r->noseId = FACE_LIFT_NOSE, r->mouthId = FACE_LIFT_MOUTH;
            // Replaces the configured state that was copied above.
            r->state = 1;
            break;
        case Script::BABY:
            // Copies just the parts and face ids that are read back for a baby, so hair, pants and
            // shoes stay 0.
            r->headId = c.headId, r->bodyId = c.bodyId, r->topsId = c.topsId, r->browId = c.browId;
            r->eyeId = c.eyeId, r->noseId = c.noseId, r->mouthId = c.mouthId, r->featureId = c.featureId;
            r->bodyColor = c.bodyColor;
            break;
        case Script::CUP:
            r->floatParam1 = NewCupLevel(c.scriptParams);
            // A cup that starts empty takes no liquid colour: scriptParams "0.8" gives level 0.8
            // and the configured colour, while empty text gives level 0 and leaves bodyColor at
            // its default.
            if (r->floatParam1 > 0) r->bodyColor = c.bodyColor;
            break;
        case Script::TEST_TUBE:
            r->floatParam1 = NEW_TEST_TUBE_LEVEL;
            r->bodyColor = c.bodyColor;
            break;
        default:
            break;
    }
    return r;
}
