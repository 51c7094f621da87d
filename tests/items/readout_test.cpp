/*
 * Checks two small display parts on detached nodes, without a scene or frames: a readout that
 * shows a number through digit sprites, and a sprite that fills to a level. Both look up their
 * nodes by name in Find and are then given values, and the tests read the result from the sprite
 * renderers. Missing nodes are covered for both, since Find may come back with nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/sprite_assets.h"
#include "items/parts/digit_readout.h"
#include "items/parts/fill_sprite.h"

namespace {

// A model with the digit sprites "0" to "9" in its sprite list and a readout "Num" of three digit nodes.
struct ReadoutModel {
    std::unique_ptr<engine::Node> model = engine::Node::CreateDetached("Model");
    engine::Node* num = nullptr;

    ReadoutModel() {
        auto* list = model->AddComponent<AtlasData>();
        for (int digit = 0; digit <= 9; ++digit) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = std::to_string(digit);
            list->frames.push_back({sprite->name, sprite});
        }
        // Linked after the list is filled, so the sprites are in place before a readout looks for
        // them.
        model->AddComponent<SpriteAssets>()->data.Reset(list);
        num = engine::Node::Create("Num", model.get());
        // The names are positions, not values: "0" is the leftmost digit.
        for (const char* digit : {"0", "1", "2"})
            engine::Node::Create(digit, num)->AddComponent<engine::SpriteRenderer>();
    }

    // Joins the sprite names from left to right, with "-" for a digit that has no sprite. `digits`
    // may be at most 3, the number of nodes made above.
    std::string Shown(int digits) const {
        std::string text;
        for (int i = 0; i < digits; ++i) {
            const auto* renderer = num->Find(std::to_string(i))->GetComponent<engine::SpriteRenderer>();
            text += renderer->sprite ? renderer->sprite->name : "-";
        }
        return text;
    }
};

}  // namespace

TEST(DigitReadout, ShowsLeadingZerosAndTheLowestDigitsOfWhatIsTooWide) {
    struct Case {
        int digits;
        int number;
        const char* shown;
    };
    // 7 on three digits is padded to "007", 123 on two keeps its lowest digits "23", and a
    // negative number shows as zeros.
    const Case cases[] = {{2, 7, "07"},  {2, 42, "42"},  {2, 0, "00"},    {2, 123, "23"},
                          {3, 7, "007"}, {3, 99, "099"}, {3, 512, "512"}, {2, -3, "00"}};
    for (const Case& c : cases) {
        // A new model for each case, so that no sprite from the case before can make a digit look
        // right.
        ReadoutModel model;
        DigitReadout readout;
        readout.Find(model.model.get(), "Num", c.digits);
        readout.Show(c.number);
        EXPECT_EQ(model.Shown(c.digits), c.shown) << c.number << " on " << c.digits << " digits";
    }
}

TEST(DigitReadout, AMissingReadoutOrDigitShowsNothingAndDoesNotCrash) {
    ReadoutModel model;
    DigitReadout missing;
    missing.Find(model.model.get(), "Nothing");
    missing.Show(12);
    // Removed at once, so that the Find below already meets the gap.
    model.num->Find("1")->DestroyImmediate();
    DigitReadout partial;
    partial.Find(model.model.get(), "Num", 2);
    partial.Show(58);
    // The tens of 58 still reach node "0", although the node for the 8 is gone.
    EXPECT_EQ(model.num->Find("0")->GetComponent<engine::SpriteRenderer>()->sprite->name, "5");
}

TEST(FillSprite, GivesTheFillMaterialAndKeepsItsLevelWithinZeroAndOne) {
    auto model = engine::Node::CreateDetached("Model");
    auto* renderer = engine::Node::Create("WaterFill", model.get())->AddComponent<engine::SpriteRenderer>();
    FillSprite fill;
    fill.Find(model.get());
    EXPECT_EQ(renderer->material, engine::Material::Fill);
    // A level inside the range passes unchanged, while -1 becomes 0 and 1.5 becomes 1, both in the
    // renderer and in Fill.
    for (auto [level, shown] : {std::pair{0.25f, 0.25f}, {-1.0f, 0.0f}, {1.5f, 1.0f}}) {
        fill.SetFill(level);
        EXPECT_FLOAT_EQ(renderer->fillAmount, shown);
        EXPECT_FLOAT_EQ(fill.Fill(), shown);
    }
    FillSprite none;
    none.Find(model.get(), "Missing");
    none.SetFill(0.5f);
    // The level is kept even when there is no sprite to show it.
    EXPECT_FLOAT_EQ(none.Fill(), 0.5f);
}
