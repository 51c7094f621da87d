/*
 * Builds cables and clips with parameters that cannot be resolved and checks that they end up
 * without joint, target or home, and that the expected problem is logged. MakeKind() makes the
 * item from a config, ResetState() follows, and the log and the item's links are read after that.
 */
#include "../items/item_scene.h"
#include "engine/log.h"
#include "kinds/hospital/tools/link_rope_item.h"
#include "kinds/hospital/tools/rope_item.h"

// Cables and tools whose free parameters name nothing that the place has: each says so and stands as a plain item.
namespace {

struct MisconfiguredRopeTools : ItemScene {
    MisconfiguredRopeTools() { engine::Log::SetQuiet(true); }
    template <typename Kind>
    Kind* MakeKind(const std::string& id, int scriptType, const std::string& params, const std::string& model) {
        auto config = Config(id, [&](ItemData& c) {
            c.scriptType = scriptType;
            c.scriptParams = params;
            c.model = model;
            c.canHold = true;
        });
        // The config joins `known` before the item is built from it, so the item does not exist
        // without its entry there.
        known.push_back(config);
        Kind* item = MakeModel<Kind>(config, {0, 0});
        return item;
    }
};

}  // namespace

TEST_F(MisconfiguredRopeTools, ACableWhoseParametersNameNoToolOrPartHangsUntiedAndSaysSo) {
    // This clip gives the rows that name "clip" a real tool, which leaves the rest of the
    // parameter as their fault.
    MakeKind<LinkRopeItem>("clip", ItemScriptTypeConst::LINK_ROPE, "", "pulse_clip");
    // The first three rows break the form: one field, three fields, an empty id. The fourth is
    // well formed but names an absent item, and the fifth finds the tool but not the part.
    struct Case {
        const char* params;
        const char* logged;  // empty: nothing to say, the part is simply missing
    } cases[] = {{"clip", "is not \"tool id,part name\""},
                 {"clip,Tie,Knot", "is not \"tool id,part name\""},
                 {",Tie", "is not \"tool id,part name\""},
                 {"nobody,Tie", "无法找到目标物件"},
                 {"clip,NoSuchPart", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        // Three rows expect the same text, so problems from earlier rows are taken out before this
        // cable is made.
        engine::Log::TakeProblems();
        auto* cable = MakeKind<RopeItem>("cable", ItemScriptTypeConst::ROPE, c.params, "pulse_clip_cable");
        ASSERT_NE(cable, nullptr);
        cable->ResetState();
        if (*c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
        EXPECT_EQ(cable->Joint(), nullptr);
        EXPECT_EQ(cable->Target(), nullptr);
        // Frames run with neither joint nor target, so an update that relied on one of them would
        // show up here.
        Frames(2);
    }
}

TEST_F(MisconfiguredRopeTools, AToolWithoutItsHomeSaysSoAndFallsLikeAPlainItem) {
    auto* clip = MakeKind<LinkRopeItem>("clip", ItemScriptTypeConst::LINK_ROPE, "no_monitor", "pulse_clip");
    ASSERT_NE(clip, nullptr);
    clip->ResetState();
    EXPECT_TRUE(Logged("no home \"no_monitor\""));
    EXPECT_EQ(clip->Home(), nullptr);
    Drop(clip, {5.0f, 3.0f});
    EXPECT_FALSE(clip->IsFlyingHome());
    EXPECT_EQ(clip->ParentItem(), nullptr);
    // Landing under the drop point shows a plain fall, with no pull sideways.
    EXPECT_NEAR(Where(clip).x, 5.0f, 0.3f);
    EXPECT_NEAR(Where(clip).y, 0.0f, 0.05f) << "it fell to the floor";
}
