/*
 * Fetches bundles over HTTP and files each one by its kind. The public Load methods differ only in
 * the kind and pool amounts they pass to Load, which answers from the maps or starts Fetch on the
 * client's node. Fetch waits for the request, lets Take decode and store the bytes, and then
 * Loaded tells the listeners. The list of running paths keeps most repeated requests from starting
 * a second fetch.
 */
#include "framework/loading/resource_manager.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/http/http_request.h"
#include "engine/node.h"
#include "engine/render/graphics.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "engine/schedule.h"
#include "framework/client/client.h"
#include "framework/effects/game_pool_manager.h"
#include "framework/events/event_names.h"
#include "framework/util/trace.h"

namespace {

constexpr float PIXELS_PER_UNIT = engine::Graphics::PANORAMA_PIXELS_PER_UNIT;
// A bundle may be as large as a picture from the web.
constexpr engine::HttpOptions BUNDLE_FETCH = engine::HTTP_PICTURE;

/// A sprite bundle's one sprite is named after its file: "ui/star.png" holds "star".
std::string SpriteName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

engine::SpritePtr SpriteFromPicture(const std::string& path, const std::string& bytes) {
    engine::Graphics* graphics = engine::Graphics::Find();
    if (!graphics || bytes.empty()) return nullptr;
    // The span only views the bytes, so the string has to live until this call returns.
    auto texture = graphics->GetDisplay().TextureFromBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), path);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = SpriteName(path);
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Pixels become units here, and the pivot is the middle in those units: a sprite of 2 by 1
    // units gets the pivot (1, 0.5).
    sprite->size = glm::vec2(texture->Width(), texture->Height()) / PIXELS_PER_UNIT;
    sprite->pivot = sprite->size * 0.5f;
    // Moved last, because the lines above still read the texture's width and height.
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace

std::string ResourceManager::GetPath(const std::string& path) {
    // An address "base" and a path "ui/star.png" give "base/ui/star.png".
    return bundleAddress.empty() ? std::string() : bundleAddress + "/" + path;
}

void ResourceManager::LoadCommonResource(const std::string& path) {
    Load(Kind::Common, path, PoolAmounts());
}
void ResourceManager::LoadResource(const std::string& path) {
    Load(Kind::Plain, path, PoolAmounts());
}
void ResourceManager::LoadSprite(const std::string& path) {
    Load(Kind::Sprites, path, PoolAmounts());
}
void ResourceManager::LoadAudio(const std::string& path) {
    Load(Kind::Sound, path, PoolAmounts());
}
void ResourceManager::LoadAndPushPool(const std::string& path, int preloadAmount, int limitAmount, int cullAbove,
                                      int cullMaxPerPass) {
    // The order must match the fields of PoolAmounts; all four are ints, so swapped values would
    // still compile.
    Load(Kind::Pooled, path, {preloadAmount, limitAmount, cullAbove, cullMaxPerPass});
}

bool ResourceManager::Holds(Kind kind, const std::string& path) const {
    switch (kind) {
        case Kind::Common:
            return commonResources.count(path) > 0;
        case Kind::Sprites:
            // Sprites are looked up by file stem: once "ui/star.png" is held, "shop/star.png"
            // counts as held too.
            return sprites.count(SpriteName(path)) > 0;
        case Kind::Sound:
            return audios.count(path) > 0;
        case Kind::Plain:
        case Kind::Pooled:
            return resources.count(path) > 0;
    }
    return false;
}

void ResourceManager::Load(Kind kind, const std::string& path, PoolAmounts amounts) {
    if (Holds(kind, path)) {
        // Listeners are called inside the Load call here, so a caller has to add its callback
        // before asking.
        Loaded(path);
        return;
    }
    bool running = std::find(loaders.begin(), loaders.end(), path) != loaders.end();
    // The caller is served by the event of the fetch already running. A pooled request goes on
    // regardless, because its amounts travel with its own fetch.
    if (running && kind != Kind::Pooled) return;
    Client* client = Client::Instance();
    if (!client) {
        Trace::LogWarning("资源加载失败：" + path);
        return;
    }
    // Listed before the task starts, so Fetch finds an entry to remove however soon it ends.
    loaders.push_back(path);
    client->GetNode()->Schedule().Start(Fetch(kind, path, amounts));
}

// The path is a copy because the coroutine outlives the caller's string. The request lives in the
// same frame, which keeps the reference in the wait's lambda valid.
engine::Task ResourceManager::Fetch(Kind kind, std::string path, PoolAmounts amounts) {
    engine::HttpRequest request(GetPath(path), BUNDLE_FETCH);
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    bool taken = !request.IsError() && Take(kind, path, request.Text(), amounts);
    // Removes a single entry: a pooled path asked for twice is listed twice, and the first fetch
    // to end leaves the other's entry. This also happens after a failure, or the path could not be
    // fetched again.
    if (auto running = std::find(loaders.begin(), loaders.end(), path); running != loaders.end())
        loaders.erase(running);
    request.Release();
    if (!taken) {
        Trace::LogWarning("资源加载失败：" + path);
        co_return;
    }
    // Comes after Take has stored the result, so a handler can get it by path or name at once.
    Loaded(path);
}

// Stores nothing when decoding fails, so Holds stays false and a later request fetches again.
// Common and plain bundles are not decoded and succeed with whatever bytes arrived, even none.
bool ResourceManager::Take(Kind kind, const std::string& path, const std::string& bytes, const PoolAmounts& amounts) {
    switch (kind) {
        case Kind::Common:
        case Kind::Plain: {
            auto resource = std::make_shared<engine::BytesResource>();
            resource->bytes.assign(bytes.begin(), bytes.end());
            (kind == Kind::Common ? commonResources : resources)[path] = std::move(resource);
            return true;
        }
        case Kind::Pooled: {
            std::shared_ptr<engine::ModelResource> model = engine::ModelFromText(bytes, path);
            if (!model) return false;
            resources[path] = model;
            GamePoolManager::Instance().InitPrefabPool(path, model, amounts.preload, amounts.limit, amounts.cullAbove,
                                                       amounts.cullMaxPerPass);
            return true;
        }
        case Kind::Sound: {
            // The clip is named by the file stem but stored under the full path, which is what
            // GetAudio has to be given.
            auto clip = engine::AudioClip::FromBytes(std::as_bytes(std::span(bytes)), SpriteName(path));
            if (!clip) return false;
            audios[path] = std::move(clip);
            return true;
        }
        case Kind::Sprites: {
            engine::SpritePtr sprite = SpriteFromPicture(path, bytes);
            if (!sprite) return false;
            // The key is read before the pointer is emptied, since std::move is only a cast and
            // the assignment itself runs last.
            sprites[sprite->name] = std::move(sprite);
            return true;
        }
    }
    return false;
}

void ResourceManager::Loaded(const std::string& path) {
    // One event serves every path and kind, so each handler compares the path with the one it
    // waits for.
    Fire(BaseEvent(GameEvent::RESOURCE_LOADED, path));
}

void ResourceManager::AddCallBack(const EventObjectHandler& handler) {
    Bind(GameEvent::RESOURCE_LOADED, handler);
}

void ResourceManager::RemoveCallBack(const EventObjectHandler& handler) {
    UnBind(GameEvent::RESOURCE_LOADED, handler);
}

engine::SpritePtr ResourceManager::GetSprite(const std::string& name) const {
    auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

std::shared_ptr<engine::AudioClip> ResourceManager::GetAudio(const std::string& name) const {
    auto found = audios.find(name);
    return found == audios.end() ? nullptr : found->second;
}

std::shared_ptr<engine::Resource> ResourceManager::GetResource(const std::string& path) const {
    auto found = resources.find(path);
    return found == resources.end() ? nullptr : found->second;
}

void ResourceManager::UnloadResource(const std::string& path) {
    // Drops only the manager's own reference; other owners keep the resource alive. Common
    // resources, sprites and sounds are in other maps and stay.
    resources.erase(path);
}
