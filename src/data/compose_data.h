#pragma once
#include <string>

/// A combination rule: an item of id1 dropped on one of id2, or the other way round, makes one of id3.
struct ComposeData {
    std::string id1;
    std::string id2;
    std::string id3;

    bool operator==(const ComposeData&) const = default;
};
