/*
 * Packs lists of sprite sizes onto pages and checks the result by geometry: each sprite lies
 * within its page's right and bottom edges, no two on a page overlap, and the pages are as many
 * and as full as expected. Only sizes matter here, so the sprites carry no picture. One test packs
 * without a bound on a page's pixels, the other compares packing with and without it.
 */
#include <gtest/gtest.h>

#include "models/sprite_pages.h"

namespace {

bool Overlap(const bake::PagePlace& a, const bake::RenderedSprite& sa, const bake::PagePlace& b,
             const bake::RenderedSprite& sb) {
    // The comparisons are strict, so sprites that merely touch do not overlap: one at x 0 with
    // width 10 and one at x 10 are apart.
    return a.page == b.page && a.x < b.x + sb.width && b.x < a.x + sa.width && a.y < b.y + sb.height &&
           b.y < a.y + sa.height;
}

std::vector<bake::RenderedSprite> Sprites(const std::vector<std::pair<int, int>>& sizes) {
    std::vector<bake::RenderedSprite> sprites;
    sprites.reserve(sizes.size());
    for (auto [w, h] : sizes) sprites.push_back({w, h, 0, 0, {}});
    return sprites;
}

void ExpectInsideTheirPagesApart(const std::vector<bake::RenderedSprite>& sprites, const bake::PackedPages& packed) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Places run parallel to the sprites: place i belongs to sprite i, in the order given to
        // the packer.
        const auto& p = packed.places[i];
        const auto& page = packed.pages[static_cast<size_t>(p.page)];
        EXPECT_LE(p.x + sprites[i].width, page.width);
        EXPECT_LE(p.y + sprites[i].height, page.height);
        // Starting at i + 1 looks at each pair once and never sets a sprite against itself.
        for (size_t j = i + 1; j < sprites.size(); ++j)
            EXPECT_FALSE(Overlap(p, sprites[i], packed.places[j], sprites[j])) << i << " and " << j;
    }
}

TEST(SpritePages, PacksWithoutOverlapOntoAsManyPagesAsNeeded) {
    struct Case {
        std::vector<std::pair<int, int>> sizes;
        size_t pages;
    };
    // On a page of 4096 by 4096 four of these fit across and four down, 16 in all, so 40 need
    // three pages.
    std::vector<std::pair<int, int>> big(40, {1000, 900});
    std::vector<std::pair<int, int>> mixed;
    // Varied but repeatable sizes. The remainder wraps and the 5 keeps sides above zero: i = 43
    // gives a width of 301 % 300 + 5 = 6.
    for (int i = 1; i <= 60; ++i) mixed.emplace_back(7 * i % 300 + 5, 11 * i % 200 + 5);
    // A screen's backdrop has a page to itself, so that it decodes beside its small pieces.
    std::vector<std::pair<int, int>> screen{{466, 457}, {2707, 1114}, {388, 472}, {527, 343}, {464, 451}};
    const std::vector<Case> cases{
        {{{4096, 4096}}, 1}, {{{4096, 4096}, {10, 10}}, 2}, {big, 3}, {mixed, 1}, {screen, 2}};
    for (const auto& c : cases) {
        std::vector<bake::RenderedSprite> sprites = Sprites(c.sizes);
        auto packed = bake::PackSprites(sprites);
        EXPECT_EQ(packed.pages.size(), c.pages) << c.sizes.size();
        for (const auto& page : packed.pages) {
            EXPECT_LE(page.width, bake::SpriteRenderer::MAX_SIDE);
            EXPECT_LE(page.height, bake::SpriteRenderer::MAX_SIDE);
        }
        size_t pixels = 0;
        for (const auto& page : packed.pages) pixels += static_cast<size_t>(page.width) * page.height;
        size_t used = 0;
        for (const auto& sprite : sprites) used += static_cast<size_t>(sprite.width) * sprite.height;
        if (c.sizes == screen) {
            // The five sprites cover 3801721 pixels, so the pages may hold less than 4752151
            // together, which leaves under a fifth of them empty.
            EXPECT_LT(pixels, used * 5 / 4) << "pages are not left mostly empty";
        }
        ExpectInsideTheirPagesApart(sprites, packed);
    }
}

TEST(SpritePages, ABoundOnAPagesPixelsSpreadsSmallSpritesOverMorePages) {
    // The pieces of a title screen: a coarse backdrop, a building, a rainbow, lettering and small things.
    const auto sprites = Sprites({{1241, 784},
                                  {1141, 699},
                                  {1281, 453},
                                  {917, 293},
                                  {560, 418},
                                  {421, 361},
                                  {322, 331},
                                  {214, 240},
                                  {202, 202},
                                  {178, 178},
                                  {146, 450}});
    constexpr double BOUND = 1e6;
    ASSERT_EQ(bake::PackSprites(sprites).pages.size(), 1u);
    auto packed = bake::PackSprites(sprites, BOUND);
    // The sprites cover about 3.3 million pixels in all, which cannot fit on two pages of the size
    // allowed below.
    EXPECT_GT(packed.pages.size(), 2u);
    // It gives way only as far as one shelf of the widest and the tallest sprite needs.
    for (const auto& page : packed.pages) EXPECT_LE(static_cast<double>(page.width) * page.height, 1281.0 * 784);
    ExpectInsideTheirPagesApart(sprites, packed);
}

}  // namespace
