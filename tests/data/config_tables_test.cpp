/*
 * Checks the baked configuration tables from bytes to lookups, and how the reader behaves when
 * bytes are cut or wrong. ParserConfig takes the scrambled file and fills the model, while
 * ConfigTable reads unscrambled bytes and throws a TableError naming the table and record. The
 * last test checks the low-level reader and writer on their own.
 */
#include <gtest/gtest.h>

#include "data/config_table_codec.h"
#include "data/scene_model.h"
#include "data/table_scramble.h"
#include "engine/log.h"
#include "support/memory_file_system.h"
#include "support/read_file.h"

namespace {

std::vector<uint8_t> BakedTable(const char* name) {
    std::string bytes = test_support::ReadWholeFile(std::string(MENDWELL_RESOURCES) + "/config/" + name);
    return {bytes.begin(), bytes.end()};
}

class ConfigTables : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override { engine::Log::TakeProblems(); }

    // Each member is built from the one above it, so the order of these declarations matters.
    test_support::MemoryFileSystem files;
    engine::Storage storage{"/saves", files};
    SaveManager saves{storage};
    SceneModel model{saves};
};

TEST_F(ConfigTables, TheGameReadsTheTablesThatTheBakeWrote) {
    ASSERT_TRUE(model.ParserConfig("compose.bytes", BakedTable("compose.bytes")));
    // The table name is matched whatever its case, whereas item ids are not: Exam_bed finds
    // nothing below.
    ASSERT_TRUE(model.ParserConfig("ITEM.bytes", BakedTable("item.bytes")));

    auto bed = model.GetItemData("exam_bed");
    ASSERT_TRUE(bed);
    EXPECT_EQ(bed->lieType, 3);
    EXPECT_FALSE(bed->canDrag);
    EXPECT_FLOAT_EQ(bed->scale, 1.0f);
    auto cabinet = model.GetItemData("medicine_cabinet");
    ASSERT_TRUE(cabinet);
    EXPECT_EQ(cabinet->canPlaceTypes, std::vector<int32_t>{1});
    EXPECT_EQ(cabinet->clickSound, (std::vector<std::string>{"sound_cabinet_open", "sound_refrigerator_close"}));
    // The table tells an absent sound list from an empty one, and here it is absent.
    EXPECT_FALSE(cabinet->dragSound.has_value());
    auto cocoa = model.GetItemData("cup_cocoa");
    ASSERT_TRUE(cocoa);
    EXPECT_EQ(cocoa->bodyColor, (Color32{0x8a, 0x5a, 0x3c, 255}));
    EXPECT_EQ(model.GetItemData("cup_milk")->bodyColor, ItemData::WHITE);
    EXPECT_FALSE(model.GetItemData("Exam_bed"));

    auto rules = model.GetComposeData("cup_cocoa");  // found by its second id
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->front().id3, "cup_hot_cocoa");
    EXPECT_FALSE(model.GetComposeData("exam_bed"));

    // Empties the log, so that the one problem counted next can come only from the unknown table.
    engine::Log::TakeProblems();
    EXPECT_TRUE(model.ParserConfig("price.bytes", BakedTable("item.bytes"))) << "an unknown table is skipped";
    EXPECT_EQ(engine::Log::TakeProblems().size(), 1u) << "and noted";
    EXPECT_TRUE(model.GetItemData("exam_bed")) << "the tables read stay";
}

TEST_F(ConfigTables, ATruncatedOrCorruptTableNamesTableAndRecordAndIsNeverReadPast) {
    auto table = BakedTable("item.bytes");
    // Works in place and leaves plain bytes, the form that ReadItemTable expects.
    TableScramble::DeEncrypt(table);
    // Keeps the loop below from passing on a table that is missing or nearly empty.
    ASSERT_GT(table.size(), 100u);
    // Every cut within the head and the first records and near the end, and a spread in between: the table grows
    // with the content, and every cut costs a read of all before it.
    constexpr size_t EVERY_BYTE = 1024;
    // Between the two fully tested ends only multiples of 97 are cut; there 2037 would be tried
    // and 2038 not.
    constexpr size_t STRIDE = 97;
    std::vector<size_t> cuts;
    for (size_t cut = 0; cut < table.size(); ++cut)
        if (cut < EVERY_BYTE || cut + EVERY_BYTE >= table.size() || cut % STRIDE == 0) cuts.push_back(cut);
    for (size_t cut : cuts) {
        // A copy of exactly the cut length, so the reader cannot find the rest of the table behind
        // it.
        std::vector<uint8_t> part(table.begin(), table.begin() + static_cast<long>(cut));
        try {
            ConfigTable::ReadItemTable(part);
            ADD_FAILURE() << "a table cut at " << cut << " was read";
        } catch (const TableError& error) {
            std::string message = error.what();
            EXPECT_EQ(message.rfind("item.bytes", 0), 0u) << message;
            // The first four bytes hold the record count. A shorter cut fails before there is a
            // record to name.
            if (cut >= 4) {
                EXPECT_NE(message.find("record "), std::string::npos) << message;
            }
        }
    }
    // The second record's id claims 32767 bytes.
    auto records = ConfigTable::ReadItemTable(table);
    ParseUtil::Writer first;
    // The count promises two records. A good one follows, then only the length of the second id,
    // with no bytes behind it.
    first.WriteInt32(2);
    ConfigTable::WriteItemRecord(first, records[0]);
    first.WriteInt16(0x7fff);
    try {
        ConfigTable::ReadItemTable(first.bytes);
        ADD_FAILURE();
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(), "item.bytes: record 2 of 2: field id: a text of 32767 bytes");
    }
    // The same call scrambles and unscrambles, so here it turns the plain bytes into what
    // ParserConfig expects.
    EXPECT_FALSE(model.ParserConfig("item.bytes", TableScramble::DeEncrypt(first.bytes)));
    // The first record was good, yet it must not stay: a table is taken whole or not at all.
    EXPECT_TRUE(model.itemConfig.empty());
    auto problems = engine::Log::TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("record 2"), std::string::npos);
}

TEST(BinaryCodec, ReadsBigEndianOnAnyDeviceAndTellsEmptyFromAbsent) {
    std::vector<uint8_t> bytes{0x3F, 0x80, 0x00, 0x00, 0x00, 0x00, 0x03, 0xE8, 2, 1, 0, 0, 0, 0, 0, 0};
    ParseUtil::Reader in(bytes, "test.bytes");
    EXPECT_EQ(in.ReadFloat32(), 1.0f);
    EXPECT_EQ(in.ReadInt32(), 1000);
    EXPECT_FALSE(in.ReadBool());  // only 1 is true
    EXPECT_TRUE(in.ReadBool());
    // A string of length zero reads as empty, while a string array of count zero reads as absent.
    // An integer list has no absent form and is just empty.
    EXPECT_EQ(in.ReadString(), "");
    EXPECT_FALSE(in.ReadStringArray().has_value());
    EXPECT_TRUE(in.ReadInt32List().empty());
    // The reads above used up all sixteen bytes, so even one more must throw.
    EXPECT_THROW(in.ReadByte(), TableError);

    ParseUtil::Writer out;
    EXPECT_TRUE(out.WriteString(std::string(ParseUtil::Reader::MAX_STRING_BYTES, 'a')));
    EXPECT_FALSE(out.WriteString(std::string(ParseUtil::Reader::MAX_STRING_BYTES + 1, 'a')));
    // The writer refuses such a string, so its length and bytes are put in by hand. All the bytes
    // are present, which leaves the reader's own limit as the reason to throw.
    out.WriteInt16(ParseUtil::Reader::MAX_STRING_BYTES + 1);
    out.bytes.resize(out.bytes.size() + ParseUtil::Reader::MAX_STRING_BYTES + 1, 'a');
    ParseUtil::Reader back(out.bytes, "test.bytes");
    EXPECT_EQ(back.ReadString().size(), 2048u);
    EXPECT_THROW(back.ReadString(), TableError);
}

}  // namespace
