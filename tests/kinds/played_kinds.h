#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "kind_playtest.h"
#include "support/played_points.h"

using test_support::At;

/// A played place whose items a test reads as the driver's `items` command shows them.
struct PlayedKinds : KindPlaytest {
    using json = nlohmann::ordered_json;
    using KindPlaytest::Item;

    /// The place in the driver's commands that names this very item: "#index".
    static std::string Place(const json& item) { return "#" + std::to_string(item["index"].get<uint32_t>()); }

    /// The live item of that id or place, as the `items` command shows it; null when there is none.
    json Item(const std::string& place) {
        json answer = Run("items");
        for (const json& item : answer["items"])
            if (item["id"] == place || Place(item) == place) return item;
        return nullptr;
    }
};
