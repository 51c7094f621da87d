/*
 * Lays out text and turns it into a texture, keeping recent results in a cache. Render parses the
 * spans, cuts them into unbreakable pieces with a font each, breaks those into lines, and blends
 * each piece's glyphs onto one RGBA page that the display makes into a texture. Layout works in
 * real pixels, the logical size times the display's scale, and the finished size is divided back.
 * Fonts are opened on first use and stay open until the renderer goes.
 */
#include "engine/render/text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/render/display.h"
#include "engine/render/rich_text.h"

namespace engine {
namespace {

enum class Face { Regular, Bold, Chinese };

// The fonts' files, looked for in the font folder first and then where the system's packages keep them.
constexpr const char* QUICKSAND_REGULAR = "Quicksand-Medium.ttf";
constexpr const char* QUICKSAND_BOLD = "Quicksand-Bold.ttf";
constexpr const char* CHINESE = "wqy-microhei.ttc";
constexpr const char* SYSTEM_QUICKSAND = "/usr/share/fonts/truetype/quicksand/";
constexpr const char* SYSTEM_CHINESE = "/usr/share/fonts/truetype/wqy/";
constexpr float LINE_SPACING = 1.1f;  // of the tallest font's height on a line

/// Decodes one code point and moves past it; a malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // The leading bits give the sequence's length; 0 marks a byte that cannot start one.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Moving by one byte, here and below, lets decoding pick up again at the next good lead byte
    // and always makes progress.
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return U'\uFFFD';
    }
    // Keeps the lead byte's payload bits. For E4 B8 AD the mask is 0x0F, leaving 4; the two bytes
    // that follow make it 0x138 and then 0x4E2D.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(at + static_cast<size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        cp = cp << 6 | (next & 0x3F);
    }
    at += static_cast<size_t>(length);
    return cp;
}

/// Scripts written without spaces break between any two of their characters.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

/// One unbreakable piece of a line: a word with the spaces after it, or one character of a script without spaces.
struct Piece {
    std::string text;
    std::string trimmed;  // without the trailing spaces
    TTF_Font* font;
    Color color;
    int width = 0;  // real pixels, without the trailing spaces
    // Width with the trailing spaces, which is how far the pen moves on.
    int advance = 0;
    bool lineBreak = false;  // ends its line
};

// Width leaves out the spaces at the line's end, so they do not shift centred or right-aligned
// text. Descent is held as a positive number.
struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int descent = 0;
};

}  // namespace

struct TextRenderer::Fonts {
    std::string folder;
    bool started = false;
    bool failed = false;
    std::map<std::pair<Face, int>, TTF_Font*> open;

    // Fonts have to be closed before the library shuts down, and it is shut down only if it was
    // started.
    ~Fonts() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
        if (started) TTF_Quit();
    }

    TTF_Font* Get(Face face, int pixels) {
        if (failed) return nullptr;
        if (!started) {
            if (TTF_Init() != 0) {
                Log::Error("cannot start the font library: {}", TTF_GetError());
                failed = true;
                return nullptr;
            }
            started = true;
        }
        // The null entry goes in before the file is opened, so a font that fails is remembered: it
        // is logged once and not tried again for this face and size.
        auto [place, added] = open.try_emplace({face, pixels}, nullptr);
        if (!added) return place->second;
        const char* file = face == Face::Regular ? QUICKSAND_REGULAR : face == Face::Bold ? QUICKSAND_BOLD : CHINESE;
        std::string system = std::string(face == Face::Chinese ? SYSTEM_CHINESE : SYSTEM_QUICKSAND) + file;
        std::string own = folder.empty() ? system : folder + "/" + file;
        place->second = TTF_OpenFont(own.c_str(), pixels);
        // Skipped when the first attempt already used the system path.
        if (!place->second && own != system) place->second = TTF_OpenFont(system.c_str(), pixels);
        if (!place->second)
            Log::Error("cannot open font {}: {}", file, TTF_GetError());
        else
            TTF_SetFontHinting(place->second, TTF_HINTING_LIGHT);
        return place->second;
    }
};

void TextPicture::Draw(DrawList& list, glm::vec2 topLeft, double z, const Color& tint) const {
    if (!texture) return;
    Quad quad;
    quad.corners = Quad::ScreenRect(topLeft, size);
    quad.texture = texture.get();
    quad.color = tint;
    quad.z = z;
    quad.space = Space::Screen;
    list.Add(quad);
}

TextRenderer::TextRenderer(Display& target, std::string fontFolder)
    : display(target), fonts(std::make_unique<Fonts>()) {
    fonts->folder = std::move(fontFolder);
}

// Defined here, where Fonts is a complete type, as the unique_ptr's deleter needs.
TextRenderer::~TextRenderer() = default;

namespace {

std::vector<Piece> CutIntoPieces(const std::vector<TextSpan>& spans, float scale, TextRenderer::Fonts& fonts) {
    std::vector<Piece> pieces;
    for (const TextSpan& span : spans) {
        // Rounded to whole pixels and never below 1: size 15 at scale 1.5 opens the font at 23.
        int pixels = std::max(1, static_cast<int>(std::lround(span.size * scale)));
        TTF_Font* latin = fonts.Get(span.bold ? Face::Bold : Face::Regular, pixels);
        TTF_Font* chinese = nullptr;
        auto fontFor = [&](char32_t cp) {
            if (latin && TTF_GlyphIsProvided32(latin, static_cast<Uint32>(cp))) return latin;
            // The Chinese font is fetched at the first character that the Latin one lacks, so text
            // without such characters never opens it.
            if (!chinese) {
                chinese = fonts.Get(Face::Chinese, pixels);
                if (chinese) TTF_SetFontStyle(chinese, span.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            }
            return chinese ? chinese : latin;
        };
        Piece current{{}, {}, nullptr, span.color};
        bool inSpaces = false;
        auto finish = [&](bool lineBreak) {
            // A line break is recorded even without text. It carries the last font used in the
            // span, which gives a blank line between two lines its height.
            if (!current.text.empty() || lineBreak) {
                current.lineBreak = lineBreak;
                pieces.push_back(current);
            }
            current = Piece{{}, {}, current.font, span.color};
            inSpaces = false;
        };
        for (size_t at = 0; at < span.text.size();) {
            size_t start = at;
            char32_t cp = NextCodePoint(span.text, at);
            std::string_view bytes(span.text.data() + start, at - start);
            if (cp == U'\n') {
                finish(true);
                continue;
            }
            // Dropped, so that a carriage return with a line feed makes one break.
            if (cp == U'\r') continue;
            bool space = cp == U' ' || cp == U'\t';
            // A space stays in the font of the word before it, so it cannot split off as a piece
            // of its own just because fonts differ.
            TTF_Font* font = space && current.font ? current.font : fontFor(cp);
            // Ends the piece before a new word, around a character that breaks anywhere, or where
            // the font changes, as a piece is drawn in one font. "ab cd" followed by U+4E2D gives
            // "ab ", "cd" and the character alone.
            if ((inSpaces && !space) || BreaksAnywhere(cp) || (current.font && font != current.font)) finish(false);
            current.font = font;
            current.text += space ? std::string_view(" ") : bytes;
            inSpaces = space;
            if (BreaksAnywhere(cp)) finish(false);
        }
        // Pieces do not cross spans, so a line may also wrap where the look changes inside a word.
        finish(false);
    }
    for (Piece& piece : pieces) {
        // For a piece of spaces alone the search gives npos, and adding 1 wraps it to 0, which
        // leaves an empty string.
        piece.trimmed = piece.text.substr(0, piece.text.find_last_not_of(' ') + 1);
        if (!piece.font) continue;
        TTF_SizeUTF8(piece.font, piece.text.c_str(), &piece.advance, nullptr);
        TTF_SizeUTF8(piece.font, piece.trimmed.c_str(), &piece.width, nullptr);
    }
    return pieces;
}

std::vector<Line> BreakLines(const std::vector<Piece>& pieces, int wrap) {
    std::vector<Line> lines(1);
    int pen = 0;
    for (const Piece& piece : pieces) {
        Line* line = &lines.back();
        // The test leaves out trailing spaces, which may hang over the edge: at wrap 100 with the
        // pen at 60, a word of width 38 and advance 43 still fits. A piece wider than the wrap
        // gets a line to itself rather than being cut.
        if (wrap > 0 && !line->pieces.empty() && pen + piece.width > wrap) {
            lines.emplace_back();
            // Growing the vector may move the lines, so the pointer is taken again.
            line = &lines.back();
            pen = 0;
        }
        if (piece.font) {
            line->ascent = std::max(line->ascent, TTF_FontAscent(piece.font));
            // SDL_ttf gives the descent as a negative number below the baseline.
            line->descent = std::max(line->descent, -TTF_FontDescent(piece.font));
        }
        if (!piece.text.empty()) {
            line->pieces.push_back(piece);
            line->width = pen + piece.width;
            pen += piece.advance;
        }
        // Text that ends in a line break leaves a last line without pieces, which adds no height.
        if (piece.lineBreak) {
            lines.emplace_back();
            pen = 0;
        }
    }
    return lines;
}

/// Straight-alpha "over" of one glyph picture onto the page.
void Compose(std::vector<uint8_t>& page, int pageWidth, int pageHeight, SDL_Surface* glyphs, int left, int top) {
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h; ++y) {
        int py = top + y;
        if (py < 0 || py >= pageHeight) continue;
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                            static_cast<ptrdiff_t>(y) * glyphs->pitch);
        for (int x = 0; x < glyphs->w; ++x) {
            int px = left + x;
            if (px < 0 || px >= pageWidth) continue;
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], glyphs->format, &r, &g, &b, &a);
            // Skipping clear pixels also keeps the combined alpha above zero for the division
            // below.
            if (a == 0) continue;
            uint8_t* d = &page[(static_cast<size_t>(py) * pageWidth + px) * 4];
            float sa = a / 255.0f, da = d[3] / 255.0f;
            // Colours are weighted by alpha and divided by the combined alpha, so they stay
            // straight: 200 at half alpha over a clear page gives 200 * 0.5 / 0.5 = 200.
            float oa = sa + da * (1 - sa);
            const Uint8 source[3] = {r, g, b};
            for (size_t c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>(std::lround((source[c] * sa + d[c] * da * (1 - sa)) / oa));
            d[3] = static_cast<uint8_t>(std::lround(oa * 255));
        }
    }
    SDL_UnlockSurface(glyphs);
}

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

TextPicture TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return {};
    float scale = display.PixelScale();
    // Holds all that affects the pixels, including the scale, so a changed display scale renders
    // the text anew. A new style field that alters the look has to be added here.
    std::string key =
        fmt::format("{}|{}|{},{},{},{}|{}|{}|{}|{}|{}", utf8, style.size, style.color.r, style.color.g, style.color.b,
                    style.color.a, style.bold, style.wrapWidth, static_cast<int>(style.align), style.rich, scale);
    if (auto found = cache.find(key); found != cache.end()) {
        // Moves the key to the front as the most recently used; splicing keeps the stored list
        // position valid.
        recent.splice(recent.begin(), recent, found->second.place);
        return found->second.picture;
    }

    TextSpan base{{}, style.color, style.size, style.bold};
    std::vector<TextSpan> spans;
    if (style.rich) {
        spans = ParseRichText(utf8, base);
    } else {
        base.text = utf8;
        spans.push_back(base);
    }
    std::vector<Line> lines =
        BreakLines(CutIntoPieces(spans, scale, *fonts), static_cast<int>(std::lround(style.wrapWidth * scale)));
    int width = 0, height = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
        height += static_cast<int>(std::lround((line.ascent + line.descent) * LINE_SPACING));
    }
    int boxWidth = style.wrapWidth > 0 ? static_cast<int>(std::lround(style.wrapWidth * scale)) : width;
    // The box has the full wrap width so that alignment has room to work in, and it grows if a
    // single piece is wider than that.
    boxWidth = std::max(boxWidth, width);
    if (boxWidth <= 0 || height <= 0) return {};

    std::vector<uint8_t> page(static_cast<size_t>(boxWidth) * height * 4, 0);
    int top = 0;
    for (const Line& line : lines) {
        float slack = static_cast<float>(boxWidth - line.width);
        int pen = static_cast<int>(std::lround(style.align == TextAlign::Left     ? 0
                                               : style.align == TextAlign::Centre ? slack / 2
                                                                                  : slack));
        for (const Piece& piece : line.pieces) {
            if (piece.font && !piece.trimmed.empty()) {
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.trimmed.c_str(), ToSdl(piece.color));
                if (glyphs) {
                    // Puts all pieces on one baseline: in a line with ascent 20, a font with
                    // ascent 16 starts 4 pixels lower.
                    Compose(page, boxWidth, height, glyphs, pen, top + line.ascent - TTF_FontAscent(piece.font));
                    SDL_FreeSurface(glyphs);
                }
            }
            pen += piece.advance;
        }
        // Must round exactly as the height sum above does, or the lines would drift from the
        // page's height.
        top += static_cast<int>(std::lround((line.ascent + line.descent) * LINE_SPACING));
    }
    TextPicture picture{display.TextureFromPixels(boxWidth, height, page, "text"),
                        glm::vec2{static_cast<float>(boxWidth), static_cast<float>(height)} / scale};
    // A failed texture is not cached, so the next call tries again.
    if (!picture.texture) return {};
    if (cache.size() >= MAX_CACHED) {
        // The least recently used key is at the back; it must be read for the map before it is
        // removed from the list.
        cache.erase(recent.back());
        recent.pop_back();
    }
    recent.push_front(key);
    cache.emplace(key, Cached{picture, recent.begin()});
    return picture;
}

}  // namespace engine
