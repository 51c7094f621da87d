#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "sprite_renderer.h"

namespace bake {

/// Where one sprite went.
struct PagePlace {
    int page = 0;
    int x = 0, y = 0;  // top-left corner, pixels
};

struct PageSize {
    int width = 0, height = 0;
};

/// Sprites packed on shelves, tallest first, onto pages of at most SpriteRenderer::MAX_SIDE a side.
struct PackedPages {
    std::vector<PageSize> pages;
    std::vector<PagePlace> places;  // one per sprite, in the order given
};

/// A sprite of a million pixels or more has a page to itself. With `sharedPagePixels`, no page of smaller sprites
/// holds more pixels than that either.
PackedPages PackSprites(const std::vector<RenderedSprite>& sprites, double sharedPagePixels = 0);

/// Writes one page as an 8-bit RGBA PNG with straight alpha; returns an error text, empty on success.
std::string WritePage(const std::filesystem::path& file, const PackedPages& packed, int page,
                      const std::vector<RenderedSprite>& sprites);

}  // namespace bake
