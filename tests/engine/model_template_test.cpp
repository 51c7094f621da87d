/*
 * Checks that JSON text turns into a model template or into one logged error, and that nodes of
 * the result can be found by path. The two string builders nest: one makes the root node's JSON,
 * the other wraps it in a file with a header and a page list, so a test swaps in just the piece it
 * is about. The failure test reads the engine log's collected problems, which are shared state and
 * have to be drained between cases.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/resources/model_template.h"

namespace {

/// A small node file; `node` is the root's JSON.
std::string NodeFile(const std::string& node,
                     const std::string& pages = R"~([{"file":"toy.png","width":64,"height":32}])~") {
    return R"({"format":1,"path":"prefabs/model/toy","pixelsPerUnit":150,"pages":)" + pages + R"(,"root":)" + node +
           "}";
}

// Both arguments are pasted in as raw JSON, so a caller can pass "null" for no sprite or a value
// of the wrong kind, such as 7 for the children.
std::string Root(const std::string& sprite, const std::string& children = "[]") {
    return R"~({"name":"toy","position":[0,0.5,0.00001],"rotation":-30,"scale":[-1,1],"active":false,"sprite":)~" +
           sprite +
           R"~(,"colliders":[{"offset":[0,0.3],"size":[0.6,0.6],"properties":{"layer":"9"}}],"frames":null,)~" +
           R"~("properties":{"canDrag":"true"},"children":)~" + children + "}";
}

// The rect ends at x = 2 + 60 = 62 and y = 0 + 32 = 32, so it just fits the default page of 64 by
// 32.
const std::string SPRITE = R"~({"page":0,"rect":[2,0,60,32],"pivot":[30,31],"size":[0.4,0.21],"material":"water"})~";

TEST(ModelTemplate, ReadsEveryFieldOfANode) {
    auto model = engine::ParseModelTemplate(NodeFile(Root(SPRITE)), "toy.json");
    ASSERT_TRUE(model);
    const auto& root = model->root;
    EXPECT_EQ(root.name, "toy");
    EXPECT_FLOAT_EQ(root.position.y, 0.5f);
    EXPECT_FLOAT_EQ(root.rotation, -30);
    EXPECT_FLOAT_EQ(root.scale.x, -1);
    EXPECT_FALSE(root.active);
    ASSERT_TRUE(root.sprite);
    EXPECT_EQ(root.sprite->width, 60);
    EXPECT_FLOAT_EQ(root.sprite->pivot.y, 31);
    EXPECT_EQ(root.sprite->material, engine::SpriteMaterial::Water);
    ASSERT_EQ(root.colliders.size(), 1u);
    EXPECT_EQ(root.colliders[0].properties.at("layer"), "9");
    EXPECT_EQ(root.properties.at("canDrag"), "true");
    EXPECT_EQ(model->pages.at(0).file, "toy.png");
}

TEST(ModelTemplate, AMissingOrCorruptFileIsALoggedErrorNotACrash) {
    engine::Log::SetQuiet(true);
    // Drops problems left by earlier work, so the count of one below belongs to the case alone.
    engine::Log::TakeProblems();
    // In the off-page case the rect ends at 40 + 60 = 100 on a page 64 wide; in the missing page
    // case the sprite asks for page 0 of an empty list.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"truncated", NodeFile(Root(SPRITE)).substr(0, 80)},
        {"not json", "<svg/>"},
        {"other format", R"~({"format":2})~"},
        {"sprite off its page",
         NodeFile(Root(R"~({"page":0,"rect":[40,0,60,32],"pivot":[0,0],"size":[1,1],"material":"lit"})~"))},
        {"missing page", NodeFile(Root(SPRITE), "[]")},
        {"unknown material",
         NodeFile(Root(R"~({"page":0,"rect":[0,0,1,1],"pivot":[0,0],"size":[1,1],"material":"gold"})~"))},
        {"text for a number", NodeFile(R"~({"name":"toy","position":["0",0,0]})~")},
        {"child without fields", NodeFile(Root("null", "[{}]"))},
        {"children not a list", NodeFile(Root("null", "7"))},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_FALSE(engine::ParseModelTemplate(text, "toy.json")) << name;
        auto problems = engine::Log::TakeProblems();
        ASSERT_EQ(problems.size(), 1u) << name;
        EXPECT_EQ(problems[0].level, engine::LogLevel::Error) << name;
        // Searching backwards from position 0 can match only at the very start, so this tests a
        // prefix: the message has to open with the name given to the parser.
        EXPECT_EQ(problems[0].message.rfind("toy.json: ", 0), 0u) << problems[0].message;
    }
    EXPECT_FALSE(engine::LoadModelTemplate("/nonexistent/toy.json"));
    EXPECT_EQ(engine::Log::TakeProblems().size(), 1u);
}

TEST(ModelTemplate, FindsNodesByPath) {
    std::string child =
        R"~({"name":"Model","position":[0,0,0],"rotation":0,"scale":[1,1],"active":true,"sprite":null,)~"
        R"~("colliders":[],"frames":null,"properties":{},"children":[]})~";
    auto model = engine::ParseModelTemplate(NodeFile(Root("null", "[" + child + "]")), "toy.json");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->root.Find("Model")->name, "Model");
    // An empty path yields the node itself, compared by address and not by content.
    EXPECT_EQ(model->root.Find(""), &model->root);
    // The first step of this path exists and the second does not; a partial match must not return
    // the part that was found.
    EXPECT_EQ(model->root.Find("Model/Lid"), nullptr);
    EXPECT_EQ(model->root.Find("Lid"), nullptr);
}

}  // namespace
