#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct ItemData;
class ResourceLoader;
class SceneModel;

/// The models and effects that one map build loads before any item exists: those of its items and, recursively, of
/// every id they can create, change into or combine into, so that making or changing an item later never waits.
/// One loader per model name, however many ids share it; an item can be built only while its model is here.
class ModelQueue {
public:
    explicit ModelQueue(SceneModel& model);

    /// Queues the id with its configuration, or with the one looked up when `config` is null. An id without
    /// configuration is logged and skipped, and the ids it would have led to with it.
    void AddModelLoader(std::shared_ptr<ItemData> config, const std::string& id);

    /// The loader of a model name, or null when no build queued it.
    std::shared_ptr<ResourceLoader> Loader(const std::string& modelName) const;
    const std::map<std::string, std::shared_ptr<ResourceLoader>>& Loaders() const { return modelLoaderDic; }
    /// Effect template paths to preload, each once, in the order first asked for.
    const std::vector<std::string>& Effects() const { return preLoadRess; }
    void AddEffect(const std::string& path);

    /// The ids are forgotten once their models have loaded; the loaders stay for the whole visit.
    void ForgetIds() { needLoadItemIds.clear(); }
    /// Destroys every loader and forgets everything.
    void Clear();

private:
    SceneModel& model;
    std::set<std::string> needLoadItemIds;
    std::map<std::string, std::shared_ptr<ResourceLoader>> modelLoaderDic;
    std::vector<std::string> preLoadRess;
};
