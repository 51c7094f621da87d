/*
 * Turns comma-separated text into numbers, strictly: a piece counts only if all of it is a number.
 * `Numbers` and `WholeNumbers` split with `Fields` and parse piece by piece, while `Number` parses
 * the whole text at once.
 */
#include "items/parts/script_params.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "framework/util/split_text.h"

namespace {

constexpr char FIELD_SEPARATOR = ',';

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    // For two blanks, "12" and a blank, the first kept index is 2 and the last 3, so the length is
    // 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <typename T>
std::optional<T> Parse(const std::string& piece) {
    std::string text = Trimmed(piece);
    // `std::from_chars` accepts a leading minus but no plus, so "+5" would fail without this.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, fault] = std::from_chars(text.data(), end, value);
    // The stop position must be the end: "12px" is refused, and so is "3.5" as a whole number.
    // Values out of the type's range come back as a fault.
    if (text.empty() || fault != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // `std::from_chars` also reads "inf" and "nan" as floats; they are refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <typename T>
std::optional<std::vector<T>> ParseList(const std::string& text) {
    std::vector<T> values;
    for (const std::string& piece : ScriptParams::Fields(text)) {
        auto value = Parse<T>(piece);
        // One bad piece discards the whole list, so callers never get values at shifted positions.
        // An empty text has one empty piece and therefore also gives nothing.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

}  // namespace

namespace ScriptParams {

std::vector<std::string> Fields(const std::string& text) {
    return SplitText(text, FIELD_SEPARATOR);
}

std::optional<float> Number(const std::string& text) {
    return Parse<float>(text);
}

std::optional<std::vector<float>> Numbers(const std::string& text) {
    return ParseList<float>(text);
}

std::optional<std::vector<int>> WholeNumbers(const std::string& text) {
    return ParseList<int>(text);
}

}  // namespace ScriptParams
