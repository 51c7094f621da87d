/*
 * Loads a bundle's sprites through the table of opened bundles. LoadTask joins an entry or opens
 * one, waits until it is open, lets the first loader extract the sprites and copies them to its
 * own loader before firing. The entry's quoteNum counts the holds: a loader gives its hold back
 * right after loading or later in Destroy, and the last one disposes the entry.
 */
#include "framework/loading/sprite_loader.h"

#include "engine/node.h"
#include "engine/resources/resources.h"
#include "engine/schedule.h"
#include "framework/client/client.h"
#include "framework/client/client_config.h"
#include "framework/events/event_names.h"
#include "framework/loading/asset_bundle_data.h"
#include "framework/loading/asset_bundle_manager.h"
#include "framework/util/trace.h"

namespace {

constexpr float SHARED_OPENING_POLL_SECONDS = 0.05f;  // how often a loader looks whether another's opening is done

// While this is true, neither a successful load nor Destroy gives back a hold, so opened bundles
// stay in the table.
bool Keeps() {
    return ClientConfig::PLATFORM == PlatformType::Editor;
}

}  // namespace

SpriteLoader::SpriteLoader(std::string loaderPath, std::string loaderName, bool unloadAB, bool commonRes)
    : path(std::move(loaderPath)), resourceName(std::move(loaderName)), isUnloadAB(unloadAB), isCommonRes(commonRes) {}

std::shared_ptr<SpriteLoader> SpriteLoader::Create(const std::string& path, const std::string& resourceName,
                                                   bool isUnloadAB, bool isCommonRes) {
    return std::shared_ptr<SpriteLoader>(new SpriteLoader(path, resourceName, isUnloadAB, isCommonRes));
}

void SpriteLoader::Load() {
    // An empty path and a missing client both end as a null client and fire the error; only the
    // missing client is logged.
    Client* client = path.empty() ? nullptr : Client::Instance();
    if (!client) {
        if (!path.empty()) Trace::Log("Sprite资源加载失败：" + ClientConfig::GetPath(path));
        Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        return;
    }
    client->GetNode()->Schedule().Start(LoadTask(shared_from_this()));
}

engine::Task SpriteLoader::LoadTask(std::shared_ptr<SpriteLoader> self) {
    // The table is keyed by this address, while LoadAsync is given the bare path.
    const std::string url = ClientConfig::GetPath(self->path);
    auto& table = AssetBundleManager::Instance().loadedResources;
    std::shared_ptr<AssetBundleData> entry;
    bool shared = false;  // another loader opened it
    auto found = table.find(url);
    if (self->isCommonRes) {
        // A common bundle is taken out of the table, or opened for this loader alone.
        if (found != table.end()) {
            entry = found->second;
            shared = true;
            table.erase(found);
        } else {
            entry = std::make_shared<AssetBundleData>(engine::Resources::Get().LoadAsync(self->path), 1);
        }
    } else if (found != table.end()) {
        entry = found->second;
        shared = true;
        ++entry->quoteNum;
    } else {
        entry = std::make_shared<AssetBundleData>(engine::Resources::Get().LoadAsync(self->path), 1);
        table[url] = entry;
    }
    // An entry without a request counts as open. The lambda copies the pointer, so the entry
    // survives the waits even if it leaves the table meanwhile.
    auto opened = [entry] { return !entry->www || entry->www->IsDone(); };
    if (shared)
        while (!opened()) co_await engine::WaitSeconds(SHARED_OPENING_POLL_SECONDS);
    else
        co_await engine::WaitUntil(opened);

    std::shared_ptr<engine::Resource> bundle = entry->www ? entry->www->resource : entry->assetBundle;
    if (!bundle) {
        Trace::Log("Sprite资源加载失败：" + url);
        // The failed opening is not held on for the next loader of the same bundle.
        if (!self->isCommonRes) Release(url);
        self->Fire(BaseEvent(LoadEvent::LOAD_ERROR));
        co_return;
    }
    if (!entry->assetBundle) entry->assetBundle = bundle;
    // Extracted once per entry; later loaders receive pointers to the same sprites.
    if (entry->sprites.empty()) entry->sprites = BundleSprites(*entry->assetBundle);
    self->resource = entry->sprites;
    if (!self->isUnloadAB)
        self->assetBundle = entry->assetBundle;
    else if (!Keeps() && --entry->quoteNum <= 0) {
        // With two loaders on one entry quoteNum is 2: the first to give back leaves 1 and the
        // entry stays, the second reaches 0 and gets here.
        entry->Dispose();
        // The entry is compared as well as the address, because a common load may have taken this
        // one out and another loader put a new one in its place.
        if (auto held = table.find(url); held != table.end() && held->second == entry) table.erase(held);
    }
    self->Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

engine::SpritePtr SpriteLoader::GetSprite(const std::string& name) const {
    for (const engine::SpritePtr& sprite : resource)
        if (sprite->name == name) return sprite;
    return nullptr;
}

void SpriteLoader::Release(const std::string& url) {
    auto& table = AssetBundleManager::Instance().loadedResources;
    auto found = table.find(url);
    // The count drops inside the condition: 2 becomes 1 and returns, 1 becomes 0 and goes on to
    // dispose.
    if (found == table.end() || --found->second->quoteNum > 0) return;
    found->second->Dispose();
    table.erase(found);
}

void SpriteLoader::Destroy(bool isDestroyAssetBundle) {
    EventObject::Destroy();
    resourceName.clear();
    // The bundle pointer is set only while this loader keeps a hold, so a failed load, an early
    // give-back or a second Destroy releases nothing here.
    if ((isDestroyAssetBundle || isUnloadAB) && assetBundle && !Keeps()) {
        Release(ClientConfig::GetPath(path));
        assetBundle.reset();
    }
    resource.clear();
}
