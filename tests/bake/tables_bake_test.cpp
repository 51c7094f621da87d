#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "read_file.h"

namespace {

namespace fs = std::filesystem;

struct BakeRun {
    int status;
    std::string errors;
};

// Bakes a content tree of one item file (and combinations) with the real bake, into a fresh folder.
BakeRun Bake(const std::string& items, const std::string& combinations = "") {
    fs::path root = fs::temp_directory_path() /
                    ("tables_bake_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "content" / "items");
    std::ofstream(root / "content" / "items" / "ward.toml") << items;
    if (!combinations.empty()) std::ofstream(root / "content" / "combinations.toml") << combinations;
    fs::path bake = fs::path(MENDWELL_RESOURCES).parent_path() / "bake";
    std::string command = bake.string() + " " + (root / "content").string() + " " + (root / "out").string() + " 2>" +
                          (root / "errors.txt").string();
    int status = std::system(command.c_str());
    BakeRun run{status, testing_support::ReadWholeFile((root / "errors.txt").string())};
    run.errors += fs::exists(root / "out" / "config" / "item.bytes") ? "[written]" : "[not written]";
    fs::remove_all(root);
    return run;
}

TEST(TablesBake, RefusesBadContentWithFileIdAndReason) {
    struct Case {
        const char* items;
        const char* combinations;
        const char* expected;
    } cases[] = {
        {"[[item]]\nid = \"cup\"\nscriptTyp = 36\n", "", "ward.toml: cup: unknown key scriptTyp"},
        {"[[item]]\nid = \"cup\"\n[[item]]\nid = \"cup\"\n", "", "ward.toml: cup: duplicate id"},
        {"[[item]]\nid = \"maker\"\ncreateIds = [\"cake\"]\n", "", "ward.toml: maker: createIds names no item: cake"},
        {"[[item]]\nid = \"pan\"\nchangeId = \"egg\"\n", "", "ward.toml: pan: changeId names no item: egg"},
        {"[[item]]\nid = \"cup\"\nlieType = 300\n", "", "ward.toml: cup: lieType expects a whole number"},
        {"[[item]]\nid = \"hat\"\ncanPutHead = true\nscale = 0.8\n", "", "ward.toml: hat: scale must be 1"},
        {"[[item]]\nid = \"cup\"\ncanDestroy = true\n", "", "ward.toml: cup: canDestroy, but no maker makes it"},
        {"[[item]]\nid = \"bed\"\nscriptType = 117\nlieType = 3\nsitType = 1\n", "",
         "ward.toml: bed: its kind must not be draggable"},
        {"[[item]]\nid = \"C1\"\nscriptType = 1\nbodyId = 2\ntopsId = 5\n", "",
         "ward.toml: C1: tops 5 has no garment record"},
        {"[[item]]\nid = \"cup\"\n", "[[combine]]\nid1 = \"cup\"\nid2 = \"cup\"\nid3 = \"tea\"\n",
         "combinations.toml: rule 1: id3 names no item: tea"},
    };
    for (const auto& c : cases) {
        BakeRun run = Bake(c.items, c.combinations);
        EXPECT_NE(run.status, 0) << c.items;
        EXPECT_NE(run.errors.find(c.expected), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find("[not written]"), std::string::npos) << run.errors;
    }
    BakeRun good = Bake("[[item]]\nid = \"cup\"\nbodyColor = \"#ff8800\"\n");
    EXPECT_EQ(good.status, 0) << good.errors;
    EXPECT_NE(good.errors.find("[written]"), std::string::npos);
}

}  // namespace
