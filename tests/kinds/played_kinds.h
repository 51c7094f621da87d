#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "playtest/driver.h"
#include "support/temp_folder.h"

/// The real game driven by fingers over one data folder, so that a second start of the game finds what the first left.
class PlayedKinds : public testing::Test {
protected:
    using json = nlohmann::ordered_json;

    /// Starts (or starts again, after the loss of focus that saves the game) the game on the test's data folder and
    /// opens the place.
    void Start(int place) {
        if (driver) Run("blur");
        driver.reset();
        playtest::DriverOptions options;
        options.dataFolder = data.Path().string();
        options.resourcesFolder = MENDWELL_RESOURCES;
        driver = std::make_unique<playtest::Driver>(options);
        Run("scene " + std::to_string(place));
    }

    json Run(const std::string& line) {
        json answer = *driver->Run(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }

    /// The live item of that id or "#index", as the `items` command shows it; null when there is none.
    json Item(const std::string& place) {
        json answer = Run("items");
        for (const json& item : answer["items"])
            if (item["id"] == place || "#" + std::to_string(item["index"].get<uint32_t>()) == place) return item;
        return nullptr;
    }

    int Count(const std::string& id) {
        int count = 0;
        json answer = Run("items");
        for (const json& item : answer["items"]) count += item["id"] == id;
        return count;
    }

    std::string At(float x, float y) { return std::to_string(x) + "," + std::to_string(y); }

    /// Keeps a picture of the screen when MENDWELL_PICTURES names a folder.
    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("MENDWELL_PICTURES"))
            Run("shot " + std::string(folder) + "/" + name + ".png");
    }

    void Wait(double seconds) { Run("wait " + std::to_string(seconds)); }

    test_support::TempFolder data;
    std::unique_ptr<playtest::Driver> driver;
};
