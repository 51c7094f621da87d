#include "sprite_pages.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace bake {

namespace {

// A sprite this large has a page to itself: the large drawings of one screen then decode side by side, on the
// loader's threads, and no page is left mostly empty around them.
constexpr double OWN_PAGE_PIXELS = 1e6;

bool HasOwnPage(const RenderedSprite& sprite) {
    return static_cast<double>(sprite.width) * sprite.height >= OWN_PAGE_PIXELS;
}

constexpr int WIDTH_STEP = 16;  // pixels between the page widths tried

/// Puts the sprites, in order, on shelves across pages `pageWidth` wide and at most `pageHeight` high, after the
/// pages already in `packed`.
void Shelve(const std::vector<RenderedSprite>& sprites, const std::vector<size_t>& order, int pageWidth, int pageHeight,
            PackedPages& packed) {
    int x = 0, shelfY = 0, shelfHeight = 0;
    packed.pages.push_back({});
    for (size_t index : order) {
        const auto& sprite = sprites[index];
        if (x + sprite.width > pageWidth) {  // next shelf
            shelfY += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        if (shelfY + sprite.height > pageHeight) {  // next page
            packed.pages.push_back({});
            x = shelfY = shelfHeight = 0;
        }
        int page = static_cast<int>(packed.pages.size()) - 1;
        packed.places[index] = {page, x, shelfY};
        x += sprite.width;
        shelfHeight = std::max(shelfHeight, sprite.height);
        auto& size = packed.pages.back();
        size.width = std::max(size.width, x);
        size.height = std::max(size.height, shelfY + shelfHeight);
    }
}

/// The most pixels of any page from `first` on.
double LargestAfter(const PackedPages& packed, size_t first) {
    double largest = 0;
    for (size_t page = first; page < packed.pages.size(); ++page)
        largest = std::max(largest, static_cast<double>(packed.pages[page].width) * packed.pages[page].height);
    return largest;
}

double Area(const PackedPages& packed) {
    double area = 0;
    for (const auto& page : packed.pages) area += static_cast<double>(page.width) * page.height;
    return area;
}

}  // namespace

PackedPages PackSprites(const std::vector<RenderedSprite>& sprites, double sharedPagePixels) {
    PackedPages packed;
    packed.places.resize(sprites.size());
    if (sprites.empty()) return packed;
    std::vector<size_t> shared;
    for (size_t index = 0; index < sprites.size(); ++index) {
        if (!HasOwnPage(sprites[index])) {
            shared.push_back(index);
            continue;
        }
        packed.places[index] = {static_cast<int>(packed.pages.size()), 0, 0};
        packed.pages.push_back({sprites[index].width, sprites[index].height});
    }
    if (shared.empty()) return packed;
    std::stable_sort(shared.begin(), shared.end(), [&](size_t l, size_t r) {
        return sprites[l].height != sprites[r].height ? sprites[l].height > sprites[r].height
                                                      : sprites[l].width > sprites[r].width;
    });
    // Every page's pixels are held whole by the drawing device, so of the widths from the widest sprite's up, the
    // one whose shelves leave the least empty room wins, among those that need the fewest pages.
    int widest = 1, tallest = 1;
    for (size_t index : shared) {
        widest = std::max(widest, sprites[index].width);
        tallest = std::max(tallest, sprites[index].height);
    }
    // A bound on a page's pixels gives way only as far as one shelf of the widest and the tallest sprite needs.
    const bool bounded = sharedPagePixels > 0;
    const double bound = std::max(sharedPagePixels, static_cast<double>(widest) * tallest);
    std::optional<PackedPages> best;
    for (int width = widest; width <= SpriteRenderer::MAX_SIDE; width += WIDTH_STEP) {
        int height = SpriteRenderer::MAX_SIDE;
        if (bounded) height = std::clamp(static_cast<int>(sharedPagePixels / width), tallest, height);
        PackedPages tried = packed;
        Shelve(sprites, shared, width, height, tried);
        if (bounded && LargestAfter(tried, packed.pages.size()) > bound) continue;
        auto cost = [](const PackedPages& p) { return std::make_pair(p.pages.size(), Area(p)); };
        if (!best || cost(tried) < cost(*best)) best = std::move(tried);
    }
    return *best;
}

std::string WritePage(const std::filesystem::path& file, const PackedPages& packed, int page,
                      const std::vector<RenderedSprite>& sprites) {
    const auto& size = packed.pages[static_cast<size_t>(page)];
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_surface_flush(surface);
    auto* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::fill(data, data + static_cast<ptrdiff_t>(stride) * size.height, 0);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& place = packed.places[i];
        if (place.page != page) continue;
        const auto& sprite = sprites[i];
        for (int y = 0; y < sprite.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(place.y + y) * stride) + place.x;
            std::copy_n(sprite.pixels.data() + static_cast<size_t>(y) * sprite.width, sprite.width, row);
        }
    }
    cairo_surface_mark_dirty(surface);
    // Cairo keeps premultiplied pixels and writes PNGs with straight alpha.
    cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? std::string{} : cairo_status_to_string(status);
}

}  // namespace bake
