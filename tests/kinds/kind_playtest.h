#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "items/base_item.h"
#include "playtest/driver.h"
#include "scene/play/scene.h"
#include "support/heard_sounds.h"
#include "support/temp_folder.h"

/// A place of the real game under the playtest driver's finger, over one data folder that outlives a restart.
/// Set MENDWELL_PICTURES to a folder to keep the pictures that a test takes.
struct KindPlaytest : ::testing::Test {
    /// Starts the game afresh on the kept data folder and opens the place `screen`. A running game is first sent to
    /// the background, where it stores what the child did, as a device does when she leaves it.
    void Open(int screen) {
        if (driver) Run("blur");
        driver.reset();
        playtest::DriverOptions options;
        options.dataFolder = data.Path().string();
        options.resourcesFolder = resources;
        driver = std::make_unique<playtest::Driver>(options);
        Run("scene " + std::to_string(screen));
    }
    /// Ends the game, wipes what it stored and opens the place `screen` in a new town.
    void OpenAfresh(int screen) {
        driver.reset();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        Open(screen);
    }

    nlohmann::ordered_json Run(const std::string& line) {
        auto answer = driver->Run(line);
        EXPECT_TRUE(answer && answer->value("ok", false)) << line << ": " << (answer ? answer->dump() : "nothing");
        return answer ? *answer : nlohmann::ordered_json();
    }
    void Wait(double seconds) { Run("wait " + std::to_string(seconds)); }
    /// Brings the camera to `x`, or to where the item stands.
    void Look(float x) { Run("camera " + std::to_string(x)); }
    void Look(const BaseItem* item) { Look(item->GetNode()->Position().x); }

    template <typename Kind>
    Kind* Item(const std::string& id) {
        auto* kind = dynamic_cast<Kind*>(Scene::Get().GetItemById(id));
        EXPECT_NE(kind, nullptr) << id << " is not built as its kind";
        return kind;
    }

    /// How many items of `id` the place holds, leaving out any on its way into a bin.
    static int Count(const std::string& id) {
        std::vector<BaseItem*> items = Scene::Get().Items();
        return static_cast<int>(std::count_if(items.begin(), items.end(), [&id](const BaseItem* item) {
            return item->Id() == id && !item->IsDestroying();
        }));
    }

    /// Whether the node below the item's model is shown.
    static bool Shown(BaseItem* item, const std::string& path) {
        engine::Node* node = item && item->Model() ? item->Model()->Find(path) : nullptr;
        return node && node->ActiveSelf();
    }

    /// The sounds played since the last call.
    std::vector<std::string> Sounds() { return Run("log")["sounds"].get<std::vector<std::string>>(); }
    /// Whether `sound` was played since the sounds were last taken.
    bool Heard(const std::string& sound) { return Heard(Sounds(), sound); }
    /// Whether `sound` is among sounds taken before.
    static bool Heard(const std::vector<std::string>& sounds, const std::string& sound) {
        return test_support::Heard(sounds, sound);
    }

    void Picture(const std::string& name) {
        if (const char* pictures = std::getenv("MENDWELL_PICTURES"))
            Run("shot " + std::string(pictures) + "/" + name + ".png");
    }

    test_support::TempFolder data;
    /// The fixture places' tests open MENDWELL_FIXTURE_RESOURCES instead.
    std::string resources = MENDWELL_RESOURCES;
    std::unique_ptr<playtest::Driver> driver;
};
