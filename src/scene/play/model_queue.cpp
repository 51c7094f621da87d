/*
 * Collects the models and effects that a build may need, walking from each queued id through the
 * ids its configuration and compose rules name. AddModelLoader is the recursive entry: it creates
 * loaders without calling Load on them and notes effect paths, and both are read back through
 * Loaders and Effects.
 */
#include "scene/play/model_queue.h"

#include <algorithm>

#include "data/item_data.h"
#include "data/scene_model.h"
#include "framework/consts/path_const.h"
#include "framework/loading/resource_loader.h"
#include "framework/util/trace.h"

namespace {

constexpr const char* PREFAB = ".prefab";

}  // namespace

ModelQueue::ModelQueue(SceneModel& sceneModel) : model(sceneModel) {}

void ModelQueue::AddModelLoader(std::shared_ptr<ItemData> config, const std::string& id) {
    if (needLoadItemIds.contains(id)) return;
    if (!config) config = model.GetItemData(id);
    // An unknown id is not put into the set, so it is logged again each time something leads to
    // it.
    if (!config) {
        Trace::LogError("物件ID为" + id + "的物件不存在");
        return;
    }
    // Marked before the recursion below, which ends cycles: if A changes into B and B back into A,
    // the second visit to A returns at the top.
    needLoadItemIds.insert(id);
    // Sharing a loader does not end the walk: two ids with one model may still lead to different
    // ids and effects.
    if (!modelLoaderDic.contains(config->model))
        modelLoaderDic[config->model] =
            ResourceLoader::Create(PathConst::MODEL + config->model, config->model + PREFAB, true);

    for (const std::string& created : config->createIds.value_or(std::vector<std::string>{}))
        AddModelLoader(nullptr, created);
    if (!config->changeId.empty()) AddModelLoader(nullptr, config->changeId);
    if (!config->effect.empty()) AddEffect(PathConst::EFFECT + config->effect);
    if (!config->dragEfc.empty()) AddEffect(PathConst::EFFECT + config->dragEfc);

    if (auto rules = model.GetComposeData(id)) {
        config->composeData = rules;
        for (const ComposeData& rule : *rules) AddModelLoader(nullptr, rule.id3);
    }
}

std::shared_ptr<ResourceLoader> ModelQueue::Loader(const std::string& modelName) const {
    auto it = modelLoaderDic.find(modelName);
    return it == modelLoaderDic.end() ? nullptr : it->second;
}

void ModelQueue::AddEffect(const std::string& path) {
    if (std::find(preLoadRess.begin(), preLoadRess.end(), path) == preLoadRess.end()) preLoadRess.push_back(path);
}

void ModelQueue::Clear() {
    for (auto& [name, loader] : modelLoaderDic) loader->Destroy();
    modelLoaderDic.clear();
    needLoadItemIds.clear();
    preLoadRess.clear();
}
