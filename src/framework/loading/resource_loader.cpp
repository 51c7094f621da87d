/*
 * Carries one resource load from request to event. Load answers at once when it can and otherwise
 * hands the loader to the client; BeginLoad later starts LoadTask on the client's node. LoadTask
 * polls the request once a frame, stores the result and fires one event, so handlers can read the
 * resource from the loader.
 */
#include "framework/loading/resource_loader.h"

#include <algorithm>
#include <cctype>

#include "engine/node.h"
#include "engine/resources/resources.h"
#include "engine/schedule.h"
#include "framework/client/client.h"
#include "framework/client/client_config.h"
#include "framework/events/event_names.h"
#include "framework/util/trace.h"

namespace {

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

ResourceLoader::ResourceLoader(std::string loaderPath, std::string loaderName, bool keepSprites)
    : path(Lower(std::move(loaderPath))), resourceName(Lower(std::move(loaderName))), dontDestroySprite(keepSprites) {}

std::shared_ptr<ResourceLoader> ResourceLoader::Create(const std::string& path, const std::string& resourceName,
                                                       bool dontDestroySprite) {
    return std::shared_ptr<ResourceLoader>(new ResourceLoader(path, resourceName, dontDestroySprite));
}

void ResourceLoader::FireError() {
    Fire(BaseEvent(LoadEvent::LOAD_ERROR));
}

void ResourceLoader::Load() {
    if (path.empty()) {
        FireError();
        return;
    }
    // A repeated Load is answered from the held resource without a new request, until Destroy
    // drops it.
    if (resource) {
        Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
        return;
    }
    Client* client = Client::Instance();
    if (!client) {
        Trace::LogWarning("资源加载失败：" + path);
        FireError();
        return;
    }
    client->AddResourceLoaderLoader(shared_from_this());
}

void ResourceLoader::BeginLoad() {
    if (Client* client = Client::Instance()) client->GetNode()->Schedule().Start(LoadTask(shared_from_this()));
}

// The pointer is taken by value, so the coroutine's frame owns the loader across each wait.
engine::Task ResourceLoader::LoadTask(std::shared_ptr<ResourceLoader> self) {
    auto request = engine::Resources::Get().LoadAsync(self->path);
    while (!request->IsDone()) co_await engine::NextFrame();
    bool failed = !request->resource;
    if (failed) {
        Trace::LogWarning("资源加载失败：" + self->path);
        self->FireError();
    } else {
        // Stored before the event fires, since handlers take the resource from the loader.
        self->resource = request->resource;
        self->Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
    }
    if (ClientConfig::PLATFORM != PlatformType::Editor) co_await engine::EndOfFrame();
    if (failed) self->Destroy();
}

void ResourceLoader::Destroy() {
    EventObject::Destroy();
    resource.reset();
}
