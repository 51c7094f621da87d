/*
 * Scans markup once from left to right and cuts it into spans of a single look. The current look
 * changes as tags open, and a stack holds the look to go back to when each one closes. Whatever is
 * not accepted as a tag goes through the same append as ordinary text, so it takes the look in
 * force.
 */
#include "engine/render/rich_text.h"

#include <optional>

#include "engine/read_number.h"

namespace engine {
namespace {

enum class Tag { Bold, Colour, Size };

struct Open {
    Tag tag;
    TextSpan look;  // the look before the tag opened
};

/// Takes the tag's colour, keeping the alpha.
bool ParseHex(std::string_view hex, Color& color) {
    std::optional<Color> read = ReadHexColor(hex);
    if (!read) return false;
    color = WithAlpha(*read, color.a);
    return true;
}

bool ParseSize(std::string_view digits, float& size) {
    std::optional<float> value = ReadNumber<float>(digits);
    // A refused size leaves the look untouched, and the caller then prints the tag as text.
    if (!value || *value <= 0) return false;
    size = *value;
    return true;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup, const TextSpan& base) {
    std::vector<TextSpan> spans;
    std::vector<Open> open;
    TextSpan look = base;
    look.text.clear();
    auto append = [&](std::string_view text) {
        if (text.empty()) return;
        // Text in an unchanged look joins the previous span: "<b>a</i>b</b>" gives one bold span,
        // "a</i>b".
        if (!spans.empty() && spans.back().color == look.color && spans.back().size == look.size &&
            spans.back().bold == look.bold) {
            spans.back().text += text;
            return;
        }
        spans.push_back(look);
        spans.back().text = text;
    };
    // A closing tag applies only to the innermost open tag of its kind.
    auto close = [&](Tag tag) {
        if (open.empty() || open.back().tag != tag) return false;
        // Restoring the whole look is enough because tags close strictly from the innermost
        // outwards.
        look = open.back().look;
        open.pop_back();
        return true;
    };

    size_t at = 0;
    while (at < markup.size()) {
        size_t lt = markup.find('<', at);
        if (lt == std::string_view::npos) {
            append(markup.substr(at));
            break;
        }
        append(markup.substr(at, lt - at));
        size_t gt = markup.find('>', lt);
        if (gt == std::string_view::npos) {
            // Without a closing bracket the rest of the markup is plain text.
            append(markup.substr(lt));
            break;
        }
        std::string_view tag = markup.substr(lt + 1, gt - lt - 1);
        // Saved before the conditions below, since ParseHex and ParseSize write the new value
        // straight into the look.
        TextSpan before = look;
        bool known = true;
        if (tag == "b") {
            open.push_back({Tag::Bold, before});
            look.bold = true;
        } else if (tag.starts_with("color=") && ParseHex(tag.substr(6), look.color)) {
            open.push_back({Tag::Colour, before});
        } else if (tag.starts_with("size=") && ParseSize(tag.substr(5), look.size)) {
            open.push_back({Tag::Size, before});
        } else if (tag == "/b") {
            known = close(Tag::Bold);
        } else if (tag == "/color") {
            known = close(Tag::Colour);
        } else if (tag == "/size") {
            known = close(Tag::Size);
        } else {
            known = false;
        }
        if (!known) append(markup.substr(lt, gt - lt + 1));
        at = gt + 1;
    }
    return spans;
}

}  // namespace engine
