#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

class Display;

enum class TextAlign : uint8_t { Left, Centre, Right };

struct TextStyle {
    float size = 32;  // logical pixels of the font's em
    Color color = SLATE;
    bool bold = false;
    float wrapWidth = 0;  // logical pixels; 0 keeps each line whole
    TextAlign align = TextAlign::Left;
    bool rich = false;  // read <b>, <color=#RRGGBB> and <size=N>
};

/// Lettering drawn into a texture, with its size in logical pixels.
struct TextPicture {
    TexturePtr texture;
    glm::vec2 size{0, 0};

    /// Adds it to a list with its top-left corner at a point of the screen.
    void Draw(DrawList& list, glm::vec2 topLeft, double z = 0, const Color& tint = WHITE) const;
};

/// Draws UTF-8 text with the game's lettering, and Chinese with a font that has it, each loaded on first use. Text is
/// drawn at the window's real pixel scale, so it stays sharp on large and high-DPI screens. Pictures are cached.
class TextRenderer {
public:
    static constexpr size_t MAX_CACHED = 256;  // pictures kept; the least recently used go first

    /// Fonts are looked for in `fontFolder` first, then where the system keeps them.
    TextRenderer(Display& display, std::string fontFolder);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// An empty picture when the text is empty or no font can be loaded (logged once).
    TextPicture Render(std::string_view utf8, const TextStyle& style);

    struct Fonts;

private:
    Display& display;
    std::unique_ptr<Fonts> fonts;
    std::list<std::string> recent;  // cache keys, most recent first
    struct Cached {
        TextPicture picture;
        std::list<std::string>::iterator place;
    };
    std::unordered_map<std::string, Cached> cache;
};

}  // namespace engine
