#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/game_app.h"
#include "build_settings.h"
#include "engine/http/curl_network.h"
#include "engine/http/http.h"
#include "engine/log.h"
#include "engine/platform/crash_reporter.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/notice.h"
#include "engine/platform/paths.h"

namespace {
constexpr const char* ALREADY_RUNNING = "Mendwell is already open. Close the other window first.";
}

// The game takes no arguments and reads no settings file.
int main(int, char**) {
    auto dataFolder = engine::DataFolder();
    auto resources = engine::ResourcesFolder();
    if (!resources) {
        engine::Log::Error("the game's resources are missing; build it with ./dev build");
        return 1;
    }
    engine::DataFolderLock lock;
    if (dataFolder && !lock.TryLockDataFolder(*dataFolder)) {
        // Two copies would overwrite each other's saves, so the second one leaves the files alone.
        engine::Log::Error("{}", ALREADY_RUNNING);
        engine::ShowNotice("Mendwell", ALREADY_RUNNING);
        return 1;
    }
    if (dataFolder) engine::CrashReporter::Start(*dataFolder, build_settings::CRASH_APP_ID);
    engine::Http::Install(std::make_unique<engine::CurlNetwork>());

    GameOptions options;
    options.engine.dataFolder = dataFolder ? dataFolder->string() : std::string();
    options.engine.resourcesFolder = resources->string();
    options.engine.seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The town is saved, synced to the disk, before the loop ends. The window and its graphics context then go with
    // the process, as on a phone: a software graphics driver can hang for minutes while it tears a context down.
    auto app = std::make_unique<GameApp>(std::move(options));
    int result = app->RunWindowLoop();
    engine::CrashReporter::Stop();
    std::fflush(nullptr);
    std::_Exit(result);
}
