#include <gtest/gtest.h>

#include "models/sprite_pages.h"

namespace {

bool Overlap(const bake::PagePlace& a, const bake::RenderedSprite& sa, const bake::PagePlace& b,
             const bake::RenderedSprite& sb) {
    return a.page == b.page && a.x < b.x + sb.width && b.x < a.x + sa.width && a.y < b.y + sb.height &&
           b.y < a.y + sa.height;
}

TEST(SpritePages, PacksWithoutOverlapOntoAsManyPagesAsNeeded) {
    struct Case {
        std::vector<std::pair<int, int>> sizes;
        size_t pages;
    };
    std::vector<std::pair<int, int>> big(40, {1000, 900});
    std::vector<std::pair<int, int>> mixed;
    for (int i = 1; i <= 60; ++i) mixed.emplace_back(7 * i % 300 + 5, 11 * i % 200 + 5);
    // A screen's backdrop has a page to itself, so that it decodes beside its small pieces.
    std::vector<std::pair<int, int>> screen{{466, 457}, {2707, 1114}, {388, 472}, {527, 343}, {464, 451}};
    const std::vector<Case> cases{
        {{{4096, 4096}}, 1}, {{{4096, 4096}, {10, 10}}, 2}, {big, 3}, {mixed, 1}, {screen, 2}};
    for (const auto& c : cases) {
        std::vector<bake::RenderedSprite> sprites;
        for (auto [w, h] : c.sizes) sprites.push_back({w, h, 0, 0, {}});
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
            EXPECT_LT(pixels, used * 5 / 4) << "pages are not left mostly empty";
        }
        for (size_t i = 0; i < sprites.size(); ++i) {
            const auto& p = packed.places[i];
            const auto& page = packed.pages[static_cast<size_t>(p.page)];
            EXPECT_LE(p.x + sprites[i].width, page.width);
            EXPECT_LE(p.y + sprites[i].height, page.height);
            for (size_t j = i + 1; j < sprites.size(); ++j)
                EXPECT_FALSE(Overlap(p, sprites[i], packed.places[j], sprites[j])) << i << " and " << j;
        }
    }
}

}  // namespace
