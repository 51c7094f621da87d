/*
 * Turns the texts of two web lookups into plain structs. Both readers are strict about types: one
 * field of the wrong type rejects the whole answer, while an absent or null field keeps its
 * default. Parsing runs without exceptions, so broken JSON gives nullopt like any other unreadable
 * answer.
 */
#include "host/web_answers.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/read_number.h"

namespace {

constexpr int MAX_MONTH = 12;
constexpr int MAX_DAY = 31;

/// Takes a text field into `out` when present; false when it is there with another type.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

/// "YYYY-MM-DD", or with slashes.
bool ReadDate(std::string_view key, Holiday& out) {
    size_t first = key.find_first_of("-/");
    // A missing first separator is passed on as npos, because npos + 1 wraps to 0 and would search
    // from the start again. For "2025-10-01" the separators are at 4 and 7, which gives "2025",
    // "10" and "01".
    size_t second = first == std::string_view::npos ? first : key.find_first_of("-/", first + 1);
    if (second == std::string_view::npos) return false;
    std::optional<int> year = engine::ReadNumber<int>(key.substr(0, first));
    std::optional<int> month = engine::ReadNumber<int>(key.substr(first + 1, second - first - 1));
    std::optional<int> day = engine::ReadNumber<int>(key.substr(second + 1));
    if (!year || !month || !day) return false;
    out.year = *year;
    out.month = *month;
    out.day = *day;
    // Month and day are checked by range, not against the calendar: "2025-13-01" fails and
    // "2025-02-31" passes. `out` is already written by then, so a caller must drop it on false.
    return out.month >= 1 && out.month <= MAX_MONTH && out.day >= 1 && out.day <= MAX_DAY;
}

}  // namespace

std::optional<RegionAnswer> ReadRegionAnswer(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which is not an object and fails
    // the next test.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    auto data = root.find("data");
    if (data == root.end() || !data->is_object()) return std::nullopt;
    RegionAnswer answer;
    bool readable = ReadText(root, "code", answer.code) && ReadText(*data, "country", answer.data.country) &&
                    ReadText(*data, "province", answer.data.province) && ReadText(*data, "city", answer.data.city) &&
                    ReadText(*data, "ip", answer.data.ip) && ReadText(*data, "server_time", answer.data.server_time);
    if (!readable) return std::nullopt;
    return answer;
}

std::optional<std::vector<Holiday>> ReadHolidays(const std::string& text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    std::vector<Holiday> days;
    // The JSON object keeps its keys sorted, so the days come in key order, not in the order of
    // the text. An empty object gives an empty list, not nullopt.
    for (auto entry = root.begin(); entry != root.end(); ++entry) {
        Holiday day;
        if (!ReadDate(entry.key(), day) || !entry.value().is_object()) return std::nullopt;
        const nlohmann::json& value = entry.value();
        if (!ReadText(value, "date", day.date) || !ReadText(value, "name", day.name)) return std::nullopt;
        if (auto off = value.find("isOffDay"); off != value.end() && !off->is_null()) {
            if (!off->is_boolean()) return std::nullopt;
            day.isOffDay = off->get<bool>();
        }
        days.push_back(std::move(day));
    }
    return days;
}
