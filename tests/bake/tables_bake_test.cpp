/*
 * Bakes small item and combination files into tables and checks both the refusals and what
 * survives them. A good bake comes first and leaves a table on disk; each bad text is then baked
 * over the same folders and must give its message without touching that table. The fixture
 * supplies the one model and the one sound that the texts may rightly name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bake_context.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class TablesBake : public ::testing::Test {
protected:
    // The cup's drawing and the sound_drag recipe are what references are checked against, so the
    // cases below use jug and sound_clonk as names that lead nowhere.
    void SetUp() override {
        fs::create_directories(root / "content" / "items");
        fs::create_directories(root / "content" / "models" / "canteen");
        std::ofstream(root / "content" / "models" / "canteen" / "cup.svg") << "<svg/>";
        fs::create_directories(root / "content" / "sounds");
        std::ofstream(root / "content" / "sounds" / "ui.toml") << "[sound_drag]\nabc = \"C\"\n";
    }

    // Bakes a content tree of one item file, and combinations when given.
    bake::BakeContext Bake(const std::string& items, const std::string& combinations = "") {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the bake reads it. The item file is replaced on each call.
        std::ofstream(root / "content" / "items" / "ward.toml") << items;
        // With no combinations given, a file from an earlier call stays where it is; a caller who
        // wants none must remove it first.
        if (!combinations.empty()) std::ofstream(root / "content" / "combinations.toml") << combinations;
        bake::BakeContext context{root / "content", root / "out", {}};
        bake::BakeTables(context);
        return context;
    }
    // Joins the problems one to a line, for searching and for failure messages.
    std::string Problems(const bake::BakeContext& context) {
        std::string all;
        for (const auto& problem : context.problems) all += problem + "\n";
        return all;
    }

    test_support::TempFolder temp;
    // Initialised from temp, so it must stay below it.
    fs::path root = temp.Path();
};

TEST_F(TablesBake, RefusesBadContentWithFileIdAndReasonAndKeepsTheLastGoodTables) {
    auto good =
        Bake("[[item]]\nid = \"cup\"\nmodel = \"cup\"\nbodyColor = \"#ff8800\"\ndragSound = [\"sound_drag\"]\n");
    ASSERT_TRUE(good.problems.empty()) << Problems(good);
    auto table = root / "out" / "config" / "item.bytes";
    ASSERT_TRUE(fs::exists(table));
    // The mark for all the cases below: a table written again would carry a later time.
    auto goodTime = fs::last_write_time(table);
    EXPECT_EQ(good.redone.size(), 1u);
    EXPECT_TRUE(Bake("[[item]]\nid = \"cup\"\nmodel = \"cup\"\nbodyColor = \"#ff8800\"\ndragSound = [\"sound_drag\"]\n")
                    .redone.empty());  // nothing changed

    // Each case pairs bad content with a part of the message it must cause: file, then id or rule,
    // then reason. Some values are wrong only in their setting: 300 is a whole number, yet lieType
    // refuses it, and a scale of 0.8 is refused on an item that can be put on a head.
    struct Case {
        const char* items;
        const char* combinations;
        const char* expected;
    } cases[] = {
        {"[[item]]\nid = \"cup\"\nscriptTyp = 36\n", "", "ward.toml: cup: unknown key scriptTyp"},
        {"[[item]]\nid = \"jug\"\nmodel = \"jug\"\n", "", "ward.toml: jug: model jug is not drawn under models/"},
        {"[[item]]\nid = \"cup\"\nclickSound = [\"sound_drag\", \"sound_clonk\"]\n", "",
         "ward.toml: cup: sound sound_clonk has no recipe under sounds/"},
        {"[[item]]\nid = \"cup\"\n[[item]]\nid = \"cup\"\n", "", "ward.toml: cup: duplicate id"},
        {"[[item]]\nid = \"maker\"\ncreateIds = [\"cake\"]\n", "", "ward.toml: maker: createIds names no item: cake"},
        {"[[item]]\nid = \"pan\"\nchangeId = \"egg\"\n", "", "ward.toml: pan: changeId names no item: egg"},
        {"[[item]]\nid = \"cup\"\nlieType = 300\n", "", "ward.toml: cup: lieType expects a whole number"},
        {"[[item]]\nid = \"cup\"\nbodyColor = \"red\"\n", "", "ward.toml: cup: bodyColor expects a colour"},
        {"[[item]]\nid = \"hat\"\ncanPutHead = true\nscale = 0.8\n", "", "ward.toml: hat: scale must be 1"},
        {"[[item]]\nid = \"cup\"\ncanDestroy = true\n", "", "ward.toml: cup: canDestroy, but no maker makes it"},
        {"[[item]]\nid = \"bed\"\nscriptType = 117\nlieType = 3\nsitType = 1\n", "",
         "ward.toml: bed: its kind must not be draggable"},
        {"[[item]]\nid = \"C1\"\nscriptType = 1\nbodyId = 2\ntopsId = 5\n", "",
         "ward.toml: C1: tops 5 has no garment record"},
        {"[[item]]\nid = \"cable\"\nscriptType = 95\ncanDrag = false\nscriptParams = \"clip\"\n", "",
         "ward.toml: cable: a cable's scriptParams are \"tool id,part name\", not \"clip\""},
        {"[[item]]\nid = \"cable\"\nscriptType = 95\ncanDrag = false\nscriptParams = \"clip,Tie\"\n", "",
         "ward.toml: cable: a cable's tool clip names no item"},
        {"[[item]]\nid = \"clip\"\nscriptType = 137\nscriptParams = \"monitor\"\n", "",
         "ward.toml: clip: a tool on a cable names its home in scriptParams, but \"monitor\" names no item"},
        {"[[item]]\nid = \"card\"\nscriptType = 171\nscriptParams = \"star,0,0\"\n", "",
         "ward.toml: card: a picture card's scriptParams begin with its picture number, not \"star\""},
        {"[[item]]\nid = \"cup\"\n", "[[combine]]\nid1 = \"cup\"\nid2 = \"cup\"\nid3 = \"tea\"\n",
         "combinations.toml: rule 1: id3 names no item: tea"},
    };
    for (const auto& c : cases) {
        // Clears the rules of the case before, which Bake would leave in place. Removing a file
        // that is not there is no error.
        fs::remove(root / "content" / "combinations.toml");
        auto run = Bake(c.items, c.combinations);
        // Looks for the message anywhere in the list, so a case may raise other problems besides
        // its own.
        EXPECT_NE(Problems(run).find(c.expected), std::string::npos) << Problems(run);
        EXPECT_EQ(fs::last_write_time(table), goodTime);
    }
}

}  // namespace
