#pragma once
#include <optional>
#include <string>
#include <vector>

/// The region lookup's answer.
struct RegionAnswer {
    struct Data {
        std::string country;
        std::string province;
        std::string city;
        std::string ip;
        std::string server_time;
    };
    std::string code;
    Data data;
};

/// One day of the holiday lookup's answer, its key read as a date.
struct Holiday {
    int year = 0;
    int month = 0;
    int day = 0;
    std::string date;
    std::string name;
    bool isOffDay = false;  // false: a working day moved onto a weekend
};

/// None unless the text is a JSON object with a `data` object whose fields, where present, are texts.
std::optional<RegionAnswer> ReadRegionAnswer(const std::string& text);
/// None unless the text is a JSON object keyed by dates ("2025-10-01") whose values are objects with a text `date`
/// and `name` and a true-or-false `isOffDay`, each where present.
std::optional<std::vector<Holiday>> ReadHolidays(const std::string& text);
