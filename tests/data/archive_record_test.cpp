/*
 * Checks how item records turn into keyed objects and back, and what values a new record starts
 * with. An ArchiveObject travels between PackData and UnpackData, with the stored text compared on
 * the way and the fields at the end. The item's configuration goes to UnpackData beside the
 * object, since its script type decides which keys count. The number and list helpers are also
 * called directly, with input they must refuse. One test swaps the process-wide locale and has to
 * put it back.
 */
#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <string_view>
#include <utility>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/item_script_type_const.h"

namespace {

namespace Key = AttributeName;

// Fields not set here keep ItemData's defaults. The script type is narrowed to uint8_t, so a
// constant above 255 would wrap into another kind.
std::shared_ptr<ItemData> Config(const std::string& id, int scriptType) {
    auto config = std::make_shared<ItemData>();
    config->id = id;
    config->scriptType = static_cast<uint8_t>(scriptType);
    return config;
}

TEST(ArchiveRecord, RoundTripsThroughItsStoredFormWithNumericKeysAndFixedPointPositions) {
    auto record = std::make_shared<ItemArchiveData>();
    record->itemData = Config("kid", ItemScriptTypeConst::CHARACTER);
    record->index = 1005;
    record->x = 12.345678f;
    record->y = -0.5f;
    record->dirX = -1;
    record->mapId = 3;
    record->createParentIndex = 1001;
    record->createIndexs = {1001, 1002};
    record->frontNodes = std::vector<ChildNodeData>{{1005, 1}, {1006, 3}};
    record->hairColor = {10, 0, 30, 255};
    record->headId = 4;
    record->mapX = 7.25f;
    record->floatY = 1.234f;
    record->resetPlace = true;
    record->placeX = 0.75f;
    record->forceStand = true;

    ArchiveObject object;
    record->PackData(object);
    // Positions keep five decimals, so 12.345678 is rounded up to 12.34568. That is why the value
    // read back below is compared with the rounded number.
    EXPECT_EQ(object.GetText(Key::X), "12.34568");
    EXPECT_EQ(object.GetText(Key::Y), "-0.50000");
    EXPECT_EQ(object.GetText(Key::CREATE_INDEXS), "1001,1002");
    // Pairs are joined by a bar and the two numbers within a pair by a comma, while a plain index
    // list uses commas alone.
    EXPECT_EQ(object.GetText(Key::FRONT_NODES), "1005,1|1006,3");
    // This height keeps two decimals only, so 1.234 is stored as 1.23.
    EXPECT_EQ(object.GetText(Key::FLOAT_Y), "1.23");
    // The green channel of the hair colour above is 0 and leaves no key, yet the whole colour must
    // come back. An absent channel therefore has to read as 0.
    EXPECT_FALSE(object.Has(Key::HAIR_COLOR_G));  // written only when set
    EXPECT_FALSE(object.Has(Key::FLOAT_VALUE));
    // Never set on the record, but still written, unlike the two keys checked just before.
    EXPECT_EQ(object.GetText(Key::LOCAL_X), "0.00000");

    auto back = ItemArchiveData::UnpackData(object, record->itemData);
    EXPECT_EQ(back->index, 1005u);
    EXPECT_FLOAT_EQ(back->x, 12.34568f);
    EXPECT_EQ(back->dirX, -1);
    EXPECT_EQ(back->mapId, 3);
    EXPECT_EQ(back->createParentIndex, 1001u);
    EXPECT_EQ(back->createIndexs, (std::vector<uint32_t>{1001, 1002}));
    EXPECT_EQ(back->frontNodes, record->frontNodes);
    // No back nodes were assigned, and that must come back as no value rather than as an empty
    // list.
    EXPECT_FALSE(back->backNodes.has_value());
    EXPECT_EQ(back->hairColor, record->hairColor);
    EXPECT_EQ(back->headId, 4);
    EXPECT_FLOAT_EQ(back->mapX, 7.25f);
    EXPECT_TRUE(back->resetPlace);
    EXPECT_FLOAT_EQ(back->placeX, 0.75f);
    EXPECT_TRUE(back->forceStand);
}

TEST(ArchiveRecord, ReadsWhatEachKindWritesWhetherStoredAsNumberOrText) {
    // One row per stored value; the pointer to member lets a single loop check whichever field the
    // key belongs to.
    struct Case {
        int scriptType;
        const char* key;
        const char* stored;  // as JSON text: a number, or a quoted text
        float ItemArchiveData::*field;
        float expected;
    } cases[] = {
        {ItemScriptTypeConst::CUP, Key::FLOAT_PARAM_1, "0.25", &ItemArchiveData::floatParam1, 0.25f},
        {ItemScriptTypeConst::TEST_TUBE, Key::FLOAT_PARAM_1, "-0.5", &ItemArchiveData::floatParam1, -0.5f},
        {ItemScriptTypeConst::TEST_TUBE, Key::FLOAT_PARAM_1, "\"0.75\"", &ItemArchiveData::floatParam1, 0.75f},
        {ItemScriptTypeConst::TOUCH_MOVE, Key::MODEL_Y, "\"1.250\"", &ItemArchiveData::modelY, 1.25f},
        {ItemScriptTypeConst::HEIGHT_MACHINE, Key::MODEL_Y, "\"-0.125\"", &ItemArchiveData::modelY, -0.125f},
        {ItemScriptTypeConst::CHARACTER, Key::MAP_X, "\"3.5\"", &ItemArchiveData::mapX, 3.5f},
        {ItemScriptTypeConst::FOOD, Key::FLOAT_PARAM_1, "0.25", &ItemArchiveData::floatParam1, 0.0f},  // not its key
        {ItemScriptTypeConst::CUP, Key::FLOAT_PARAM_1, "\"half\"", &ItemArchiveData::floatParam1, 0.0f},
    };
    for (const auto& c : cases) {
        ArchiveObject object;
        object.SetInt(Key::INDEX, 1001);
        std::string stored = c.stored;
        // A quoted value is stored as text without its quotes, a bare one as a float, so both
        // stored forms of a number go through the same reader. Text that is no number, such as
        // half, leaves the field at 0 and does not fail the record.
        if (stored.front() == '"')
            object.SetText(c.key, stored.substr(1, stored.size() - 2));
        else
            object.SetFloat(c.key, std::stof(stored));
        auto record = ItemArchiveData::UnpackData(object, Config("thing", c.scriptType));
        EXPECT_FLOAT_EQ((*record).*c.field, c.expected) << c.scriptType << " " << c.key << " " << c.stored;
    }
    ArchiveObject tube;
    // Channels may be text or number within one colour. Blue at 300 is limited to 255 instead of
    // wrapping round to 44, and alpha, which is not stored here, comes out as 255.
    tube.SetText(Key::BODY_COLOR_R, "200");
    tube.SetInt(Key::BODY_COLOR_G, 100);
    tube.SetInt(Key::BODY_COLOR_B, 300);
    tube.SetText(Key::INDEX, "1200");
    auto record = ItemArchiveData::UnpackData(tube, Config("tube", ItemScriptTypeConst::TEST_TUBE));
    EXPECT_EQ(record->bodyColor, (Color32{200, 100, 255, 255}));
    EXPECT_EQ(record->index, 1200u);
}

// A locale that writes "1.234,5".
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The escape is the byte value 3, meaning groups of three digits, not the character 3.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ArchiveRecord, NumbersAreWrittenAndReadTheSameInEveryLocale) {
    // The new locale owns the facet and frees it, so nothing here deletes it. The previous global
    // locale is kept for the last line of the test.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    ArchiveObject object;
    object.SetFixed(Key::X, 1234.5f, 5);
    object.SetFloat(Key::FLOAT_PARAM_1, 0.25f);
    EXPECT_EQ(object.GetText(Key::X), "1234.50000");
    // SetFixed stores quoted text with its fixed decimals, SetFloat a bare number; neither may
    // pick up the comma or the grouping dot.
    EXPECT_EQ(object.Dump(), "{\"2\":\"1234.50000\",\"62\":0.25}");
    EXPECT_FLOAT_EQ(object.GetFloat(Key::X), 1234.5f);
    // The checks above are EXPECTs, so a failed one still reaches this line and later tests do not
    // inherit the comma locale.
    std::locale::global(before);
}

// Stored text may carry spaces round a number and a leading '+'; anything else around it refuses the number.
TEST(ArchiveRecord, NumberTextIsReadOnlyWhenItIsWhollyOneNumber) {
    // Only spaces are trimmed, so a tab refuses the number. One plus sign may precede the digits,
    // but not a space after it or a second plus. An empty optional means refused.
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {"1.5", 1.5}, {" 2 ", 2.0}, {"+3", 3.0}, {" +4 ", 4.0}, {"-0.5", -0.5}, {"", {}},    {" ", {}},
        {"+", {}},    {"1x", {}},   {"1 2", {}}, {"+ 1", {}},   {"++1", {}},    {"\t1", {}}, {"1e2", 100.0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseNumber(text), expected) << '"' << text << '"';
}

TEST(ArchiveRecord, MalformedListsFailTheRecordAndEmptyTextIsNoList) {
    // Empty text yields no value, whereas malformed text throws, so a caller can tell a missing
    // list from a broken one.
    EXPECT_FALSE(UnpackNodeData("").has_value());
    EXPECT_FALSE(UnpackIntList("").has_value());
    for (const char* bad : {"1005", "1005,1|", "a,1", "1005,1,2", "-3,1"})
        EXPECT_THROW(UnpackNodeData(bad), ArchiveError) << bad;
    // A gap between commas is an error; it is neither skipped nor read as 0.
    EXPECT_THROW(UnpackIntList("1,,2"), ArchiveError);
    EXPECT_EQ(PackNodeData({{1005, 1}}), "1005,1");
}

TEST(ArchiveRecord, ANewRecordTakesItsKindsDefaults) {
    auto tubeConfig = Config("tube", ItemScriptTypeConst::TEST_TUBE);
    tubeConfig->bodyColor = {1, 2, 3, 255};
    tubeConfig->state = 2;
    auto tube = ItemArchiveData::CreateBasicData(tubeConfig, 0, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(tube->floatParam1, 0.5f);
    EXPECT_EQ(tube->bodyColor, tubeConfig->bodyColor);
    EXPECT_EQ(tube->state, 2);
    EXPECT_EQ(tube->dirX, 1);

    auto duck = Config("duck", 0);
    duck->floatType = 2;
    duck->floatWaterHeight = 0.25f;
    auto floating = ItemArchiveData::CreateBasicData(duck, 0, 0.0f, 3.0f);
    // The water line stays at the height where the item was put, 3, and the item itself sits lower
    // by its configured 0.25, at 2.75.
    EXPECT_FLOAT_EQ(floating->waterY, 3.0f);
    EXPECT_FLOAT_EQ(floating->floatY, 2.75f);

    // The configuration sets only an id and a script type, so these values come from the kind.
    auto face = ItemArchiveData::CreateBasicData(Config("face", ItemScriptTypeConst::FACE_LIFT_MACHINE), 0, 0, 0);
    EXPECT_EQ(face->featureId, 6);
    EXPECT_EQ(face->mouthId, 8);
    EXPECT_EQ(face->state, 1);

    // A cup is empty and colourless unless its configuration says how full it is poured.
    struct Cup {
        const char* params;
        float level;
    };
    // The parameter is held between 0 and 1: 3 gives 1 and -1 gives 0. Empty text and text that is
    // no number also give 0.
    for (const Cup& cup : {Cup{"", 0.0f}, Cup{"0.9", 0.9f}, Cup{"3", 1.0f}, Cup{"-1", 0.0f}, Cup{"full", 0.0f}}) {
        SCOPED_TRACE(cup.params);
        auto cupConfig = Config("cup", ItemScriptTypeConst::CUP);
        cupConfig->bodyColor = {200, 100, 50, 255};
        cupConfig->scriptParams = cup.params;
        auto record = ItemArchiveData::CreateBasicData(cupConfig, 0, 0, 0);
        EXPECT_FLOAT_EQ(record->floatParam1, cup.level);
        // The configured colour is taken only when something is poured; at level 0 the record
        // keeps a default colour although the configuration has one.
        EXPECT_EQ(record->bodyColor, cup.level > 0 ? cupConfig->bodyColor : Color32{});
    }
}

}  // namespace
