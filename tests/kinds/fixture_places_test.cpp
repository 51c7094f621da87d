#include "framework/consts/item_script_type_const.h"
#include "kind_playtest.h"
#include "kinds/everyday/switches/click_show_item.h"
#include "scene/play/item_factory.h"

namespace {

/// The fixture places stand in for the town's places, and a test decides which kinds their script types select.
struct FixturePlaces : KindPlaytest {
    FixturePlaces() { resources = MENDWELL_FIXTURE_RESOURCES; }
};

TEST_F(FixturePlaces, ExtraRowsSelectAKindOnlyWhileTheyLive) {
    {
        ItemFactory::ExtraRows rows({{ItemScriptTypeConst::BRUSH, ItemFactory::Make<ClickShowItem>}});
        Open(1);
        EXPECT_NE(dynamic_cast<ClickShowItem*>(Scene::Get().GetItemById("sample_block")), nullptr);
    }
    Open(1);
    BaseItem* block = Scene::Get().GetItemById("sample_block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(dynamic_cast<ClickShowItem*>(block), nullptr) << "without its row the script type builds a plain item";
}

}  // namespace
