#include "engine/ui/ui_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/node.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
namespace {

constexpr char32_t FIRST_WIDE_CODEPOINT = 0x2E80;  // from here on (CJK and beyond) a line may break between letters

size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone
}

char32_t DecodeAt(std::string_view s, size_t i, size_t length) {
    auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    switch (length) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default:
            return b(0);
    }
}

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    return Color::FromBytes(static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xFF),
                            static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

std::optional<float> ParseSize(std::string_view digits) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value <= 0.0f) return std::nullopt;
    return value;
}

struct Token {
    std::string text;
    size_t span;
    bool newline;
};

// Words keep their trailing space; wide letters stand alone; a line break is a token of its own.
std::vector<Token> Tokenise(const std::vector<TextSpan>& spans) {
    std::vector<Token> tokens;
    for (size_t s = 0; s < spans.size(); ++s) {
        std::string_view text = spans[s].text;
        std::string word;
        auto flush = [&] {
            if (!word.empty()) tokens.push_back({std::exchange(word, {}), s, false});
        };
        for (size_t i = 0; i < text.size();) {
            size_t length = std::min(CodepointLength(static_cast<unsigned char>(text[i])), text.size() - i);
            char32_t c = DecodeAt(text, i, length);
            if (c == '\n') {
                flush();
                tokens.push_back({"", s, true});
            } else if (c >= FIRST_WIDE_CODEPOINT) {
                flush();
                tokens.push_back({std::string(text.substr(i, length)), s, false});
            } else {
                word.append(text.substr(i, length));
                if (c == ' ') flush();
            }
            i += length;
        }
        flush();
    }
    return tokens;
}

struct Item {
    std::string text;
    size_t span;
    glm::vec2 size;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, float baseSize, bool rich) {
    std::vector<TextSpan> spans;
    if (!rich) {
        spans.push_back({std::string(text), baseSize, false, std::nullopt});
        return spans;
    }
    int boldDepth = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        spans.push_back({std::exchange(current, {}), sizes.empty() ? baseSize : sizes.back(), boldDepth > 0,
                         colors.empty() ? std::nullopt : std::optional<Color>(colors.back())});
    };
    for (size_t i = 0; i < text.size(); ++i) {
        size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            current += text[i];
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        std::optional<Color> color = tag.starts_with("color=#") ? ParseHexColor(tag.substr(7)) : std::nullopt;
        std::optional<float> size = tag.starts_with("size=") ? ParseSize(tag.substr(5)) : std::nullopt;
        bool known = tag == "b" || tag == "/b" || tag == "/color" || tag == "/size" || color || size;
        if (!known) {
            current += text[i];
            continue;
        }
        flush();
        if (tag == "b")
            ++boldDepth;
        else if (tag == "/b")
            boldDepth = std::max(0, boldDepth - 1);
        else if (tag == "/color" && !colors.empty())
            colors.pop_back();
        else if (tag == "/size" && !sizes.empty())
            sizes.pop_back();
        else if (color)
            colors.push_back(*color);
        else if (size)
            sizes.push_back(*size);
        i = close;
    }
    flush();
    return spans;
}

const std::vector<UIText::Piece>& UIText::Layout(UIPainter& painter, float width) {
    Key key{text, fontSize, width, lineSpacing, wrap, richText, align, &painter};
    if (laidOutFor == key) return pieces;
    laidOutFor = key;
    pieces.clear();

    std::vector<TextSpan> spans = ParseRichText(text, fontSize, richText);
    auto fontOf = [&](size_t span) { return UIFont{spans[span].size, spans[span].bold}; };
    std::vector<std::vector<Item>> lines(1);
    float x = 0.0f;
    auto endLine = [&] {
        // A space that ends a wrapped line takes no room.
        std::vector<Item>& line = lines.back();
        if (!line.empty() && line.back().text.ends_with(' ')) {
            Item& last = line.back();
            last.text.pop_back();
            last.size = painter.MeasureText(last.text, fontOf(last.span));
        }
        lines.emplace_back();
        x = 0.0f;
    };
    for (const Token& token : Tokenise(spans)) {
        if (token.newline) {
            endLine();
            continue;
        }
        glm::vec2 size = painter.MeasureText(token.text, fontOf(token.span));
        if (wrap && x > 0.0f && x + size.x > width) {
            endLine();
            if (token.text == " ") continue;
        }
        if (wrap && size.x > width && token.text.size() > 1) {
            // A word wider than the whole line is broken between letters.
            std::string part;
            for (size_t i = 0; i < token.text.size();) {
                size_t length =
                    std::min(CodepointLength(static_cast<unsigned char>(token.text[i])), token.text.size() - i);
                std::string next = part + token.text.substr(i, length);
                glm::vec2 nextSize = painter.MeasureText(next, fontOf(token.span));
                if (!part.empty() && x + nextSize.x > width) {
                    lines.back().push_back({part, token.span, painter.MeasureText(part, fontOf(token.span))});
                    endLine();
                    next = token.text.substr(i, length);
                    nextSize = painter.MeasureText(next, fontOf(token.span));
                }
                part = std::move(next);
                i += length;
            }
            size = painter.MeasureText(part, fontOf(token.span));
            lines.back().push_back({part, token.span, size});
            x += size.x;
            continue;
        }
        lines.back().push_back({token.text, token.span, size});
        x += size.x;
    }

    int column = static_cast<int>(align) % 3;
    float emptyHeight = painter.MeasureText(" ", {fontSize, false}).y;
    float y = 0.0f;
    for (const std::vector<Item>& line : lines) {
        float lineWidth = 0.0f;
        float lineHeight = line.empty() ? emptyHeight : 0.0f;
        for (const Item& item : line) {
            lineWidth += item.size.x;
            lineHeight = std::max(lineHeight, item.size.y);
        }
        float px = column == 0 ? 0.0f : column == 1 ? (width - lineWidth) * 0.5f : width - lineWidth;
        for (const Item& item : line) {
            UIFont font = fontOf(item.span);
            const std::optional<Color>& tint = spans[item.span].color;
            glm::vec2 topLeft{px, y + lineHeight - item.size.y};  // letters of a line share its bottom
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            if (last && last->font == font && last->color == tint && last->topLeft.y == topLeft.y &&
                last->topLeft.x + last->size.x == px) {
                last->text += item.text;
                last->size.x += item.size.x;
            } else {
                pieces.push_back({item.text, font, tint, topLeft, item.size});
            }
            px += item.size.x;
        }
        y += lineHeight * lineSpacing;
    }
    laidOutHeight = y;
    return pieces;
}

void UIText::Paint(UIPaintContext& context, const UILayout& layout) {
    Color base = DrawColor(context.alpha);
    if (text.empty() || base.a <= 0.0f) return;
    const std::vector<Piece>& laid = Layout(context.painter, layout.rect.Size().x);
    UIBox rect = layout.rect;
    if (fitHeight) {
        if (UIRect* r = GetNode()->GetComponent<UIRect>(); r && r->anchorMin.y == r->anchorMax.y) {
            r->size.y = laidOutHeight;
            rect.min.y = -r->pivot.y * laidOutHeight;
            rect.max.y = rect.min.y + laidOutHeight;
        }
    }
    int row = static_cast<int>(align) / 3;
    float spare = rect.Size().y - laidOutHeight;
    float top = rect.max.y - (row == 0 ? 0.0f : row == 1 ? spare * 0.5f : spare);
    UILayout placed{layout.toScreen, rect};
    for (const Piece& piece : laid) {
        UISprite sprite = context.painter.TextSprite(piece.text, piece.font);
        glm::vec2 size = sprite.size.x > 0.0f ? sprite.size : piece.size;
        glm::vec2 low{rect.min.x + piece.topLeft.x, top - piece.topLeft.y - size.y};
        glm::vec2 high = low + size;
        UIPolygon quad{{placed.ToScreen(low), {sprite.uvMin.x, sprite.uvMax.y}},
                       {placed.ToScreen({high.x, low.y}), sprite.uvMax},
                       {placed.ToScreen(high), {sprite.uvMax.x, sprite.uvMin.y}},
                       {placed.ToScreen({low.x, high.y}), sprite.uvMin}};
        Color drawn = base;
        if (piece.color) {
            drawn.r = piece.color->r * stateTint.r;
            drawn.g = piece.color->g * stateTint.g;
            drawn.b = piece.color->b * stateTint.b;
            drawn.a *= piece.color->a;
        }
        EmitPolygon(context, quad, sprite.texture.get(), drawn);
    }
}

std::unique_ptr<Component> UIText::Clone() const {
    auto copy = std::make_unique<UIText>();
    CopyGraphicTo(*copy);
    copy->text = text;
    copy->fontSize = fontSize;
    copy->align = align;
    copy->wrap = wrap;
    copy->richText = richText;
    copy->lineSpacing = lineSpacing;
    copy->fitHeight = fitHeight;
    return copy;
}

}  // namespace engine
