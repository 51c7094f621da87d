#pragma once
#include <string>
#include <vector>

/// The pieces of `text` between the separators, empty ones included: "a,,b" is "a", "", "b", and "" is one empty piece.
inline std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}
