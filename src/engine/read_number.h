#pragma once
#include <charconv>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace engine {

/// The number that the whole text spells, or none: a leading '+', a space or anything after the number refuses it.
template <typename T>
std::optional<T> ReadNumber(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The text without the spaces at either end.
inline std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

/// Two numbers split by a comma ("1.5,-2"), with spaces allowed around each.
inline std::optional<glm::vec2> ReadPair(std::string_view text) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = ReadNumber<float>(TrimSpaces(text.substr(0, comma)));
    auto y = ReadNumber<float>(TrimSpaces(text.substr(comma + 1)));
    if (!x || !y) return std::nullopt;
    return glm::vec2(*x, *y);
}

}  // namespace engine
