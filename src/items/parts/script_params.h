#pragma once
#include <optional>
#include <string>
#include <vector>

/// Reading an item's free configuration text, as the kinds that take numbers or names from it need.
namespace ScriptParams {

/// The pieces between commas, as they stand: one empty piece for an empty text.
std::vector<std::string> Fields(const std::string& text);

/// The whole text as one decimal number, or nothing when it is empty or anything else.
std::optional<float> Number(const std::string& text);
/// The pieces between commas as decimal numbers; nothing when any piece is not one.
std::optional<std::vector<float>> Numbers(const std::string& text);
/// The pieces between commas as whole numbers; nothing when any piece is not one.
std::optional<std::vector<int>> WholeNumbers(const std::string& text);

}  // namespace ScriptParams
