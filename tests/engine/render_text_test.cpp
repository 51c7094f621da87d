/*
 * Checks how markup is split into styled spans and how text is turned into textures and drawn. The
 * parser test needs no display, while the drawing test uses the fixture and is skipped without a
 * video driver. Exact glyph sizes depend on the installed fonts, so the drawing test compares
 * sizes with each other or with loose bounds.
 */
#include <string>
#include <vector>

#include "engine/render/rich_text.h"
#include "engine/render/text.h"
#include "render_fixture.h"

using engine::Color;
using engine::TextSpan;

TEST(RichText, ReadsNestedTagsAndKeepsWhatItDoesNotKnow) {
    const TextSpan base{{}, engine::WHITE, 20, false};
    const Color red = Color::FromBytes(255, 0, 0);
    struct Case {
        const char* markup;
        std::vector<TextSpan> spans;
    };
    // A span holds text, colour, size and boldness, and an inner tag changes one of them and keeps
    // the rest. Tags that are not understood stay in the text together with their closing tags:
    // here italics, a colour by name and a negative size. An unclosed tag lasts to the end of the
    // text.
    const Case cases[] = {
        {"plain\nline", {{"plain\nline", engine::WHITE, 20, false}}},
        {"a <b>bold</b> b",
         {{"a ", engine::WHITE, 20, false}, {"bold", engine::WHITE, 20, true}, {" b", engine::WHITE, 20, false}}},
        {"<color=#FF0000>red <size=30>big <b>both</b></size></color>!",
         {{"red ", red, 20, false},
          {"big ", red, 30, false},
          {"both", red, 30, true},
          {"!", engine::WHITE, 20, false}}},
        {"<i>x</i> <color=red>y</color> <size=-3>z",
         {{"<i>x</i> <color=red>y</color> <size=-3>z", engine::WHITE, 20, false}}},
        {"<b>open</size> 2 < 3", {{"open</size> 2 < 3", engine::WHITE, 20, true}}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ParseRichText(c.markup, base), c.spans) << c.markup;
}

TEST_F(RenderTest, TextIsDrawnWrappedAndCachedInBothScripts) {
    engine::TextRenderer text(*display, "");
    engine::TextStyle style{.size = 16, .color = Color::FromBytes(200, 0, 0)};
    engine::TextPicture hello = text.Render("Hello", style);
    ASSERT_TRUE(hello.texture) << "fonts-quicksand must be installed";
    EXPECT_GT(hello.size.x, 20);
    // The same texture object must come back, not merely an equal picture.
    EXPECT_EQ(text.Render("Hello", style).texture, hello.texture);  // cached

    style.bold = true;
    EXPECT_GT(text.Render("Hello", style).size.x, hello.size.x);
    style.bold = false;
    style.wrapWidth = 60;
    engine::TextPicture wrapped = text.Render("one two three four", style);
    EXPECT_LE(wrapped.size.x, 60);
    // More than two and a half times the height of one line means at least three lines.
    EXPECT_GT(wrapped.size.y, hello.size.y * 2.5f);
    engine::TextPicture chinese = text.Render("你好医生", {.size = 16});
    ASSERT_TRUE(chinese.texture) << "fonts-wqy-microhei must be installed";
    // Four characters at size 16 come to about 64 pixels, so 50 leaves some room.
    EXPECT_GT(chinese.size.x, 50);  // four full-width characters, not four boxes of nothing
    EXPECT_FALSE(text.Render("", style).texture);

    hello.Draw(list, {10, 10});
    engine::Image image = Draw();
    int inked = 0;
    // The text has no green and the background is full white, so green below 100 means that ink
    // covers more than about 60 percent of the pixel. Faint edge pixels are not counted.
    for (int y = 10; y < 10 + static_cast<int>(hello.size.y); ++y)
        for (int x = 10; x < 10 + static_cast<int>(hello.size.x); ++x) inked += image.At(x, y)[1] < 100;
    EXPECT_GT(inked, 40);
}
