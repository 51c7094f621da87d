/*
 * Loads a screen's template on first opening, hangs a copy under a parent node and shows, hides or
 * destroys that copy. Open either starts the load or activates the existing copy, and VIEW_OPEN
 * follows once the copy is active. The view handle is the state the methods share: while it is
 * null there is nothing to show, search or run tasks on. A plain Close keeps the copy for the next
 * Open, while Close(true) stops the tasks and removes it.
 */
#include "scene/screens/base_view.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources/model_resource.h"
#include "framework/events/event_names.h"
#include "framework/loading/asset_bundle_manager.h"
#include "framework/loading/resource_loader.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/trace.h"

BaseView::BaseView(std::string templatePath, std::string name)
    : BaseView(std::move(templatePath), std::move(name), UIManager::Instance().UILayer()) {}

BaseView::BaseView(std::string templatePath, std::string name, engine::Node* parentNode)
    : EventObject(name), parent(parentNode), path(std::move(templatePath)), viewName(std::move(name)) {}

BaseView::~BaseView() {
    // Unbound first, so that no late answer reaches a half-destroyed view. Tasks stop while the
    // copy whose schedule runs them still exists.
    ForgetLoader();
    StopTasks();
    UIManager::Instance().RemoveView(this);
    if (engine::Node* copy = view.Get()) copy->Destroy();
}

// A copy waiting to be destroyed still exists but already counts as closed.
bool BaseView::IsOpen() const {
    engine::Node* copy = view.Get();
    return copy && !copy->IsDestroyQueued() && copy->ActiveSelf();
}

bool BaseView::IsInitComplete() const {
    return view && isInitComplete;
}

void BaseView::Destroy() {
    EventObject::Destroy();
    Close(true);
}

void BaseView::Open() {
    if (!view) {
        // A further Open during the load starts no second one.
        if (!isLoad) Load();
        return;
    }
    ActiveView();
    Fire(BaseEvent(ViewEvent::VIEW_OPEN));
}

void BaseView::Load() {
    isLoad = true;
    loader = ResourceLoader::Create(path, viewName);
    loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&BaseView::OnTemplateLoaded>(this));
    loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&BaseView::OnTemplateMissing>(this));
    // Both answers can come inside Load, so the loader is held by a local as well.
    std::shared_ptr<ResourceLoader> running = loader;
    running->Load();
}

void BaseView::OnTemplateLoaded(const BaseEvent&) {
    // Holds the loader through its own callback, since ForgetLoader drops the member.
    std::shared_ptr<ResourceLoader> done = loader;
    ForgetLoader();
    engine::Node* under = parent.Get();
    std::shared_ptr<engine::ModelResource> drawing = done ? done->ResourceAs<engine::ModelResource>() : nullptr;
    if (done) done->Destroy();
    // The parent went away during the load, so there is nowhere to hang a copy.
    if (!under) return;
    if (!drawing || !drawing->Template()) {
        engine::Log::Error("{} is not a baked drawing", path);
        // The loader is already forgotten here, so this call only logs and fires the error.
        OnTemplateMissing(BaseEvent(LoadEvent::LOAD_ERROR));
        return;
    }
    engine::Node* copy = drawing->Instantiate(under);
    copy->SetName(viewName);
    view.Reset(copy);
    ActiveView();
    OnLoaded();
    // Set after OnLoaded and before the event: IsInitComplete is still false inside OnLoaded and
    // true for listeners.
    isInitComplete = true;
    Fire(BaseEvent(ViewEvent::VIEW_OPEN));
}

void BaseView::OnTemplateMissing(const BaseEvent&) {
    if (std::shared_ptr<ResourceLoader> failed = loader) {
        ForgetLoader();
        failed->Destroy();
    }
    engine::Log::Error("the screen {} could not be loaded from {}", viewName, path);
    Fire(BaseEvent(LoadEvent::LOAD_ERROR));
}

void BaseView::ForgetLoader() {
    if (!loader) return;
    loader->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&BaseView::OnTemplateLoaded>(this));
    loader->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&BaseView::OnTemplateMissing>(this));
    loader.reset();
}

void BaseView::ActiveView() {
    if (engine::Node* copy = view.Get()) copy->SetActive(true);
    UIManager::Instance().AddView(this);
}

void BaseView::Close(bool isDestroy) {
    // Closing a hidden view does nothing, but destroying goes ahead, or a hidden copy would stay.
    if (!IsOpen() && !isDestroy) return;
    if (isDestroy) {
        UIManager::Instance().RemoveView(this);
        // Must come before the handle is reset, because StopTasks reaches the schedule through it.
        StopTasks();
        if (engine::Node* copy = view.Get()) copy->Destroy();
        view.Reset();
        isInitComplete = false;
        AssetBundleManager::Instance().UnloadUnusedAssets(false);
    } else if (engine::Node* copy = view.Get()) {
        copy->SetActive(false);
    }
    UIManager::Instance().CloseView(this);
}

engine::Node* BaseView::GetChild(const std::string& name) const {
    engine::Node* copy = view.Get();
    engine::Node* found = copy ? copy->Find(name) : nullptr;
    if (!found) Trace::LogError(viewName + " has no " + name, copy);
    return found;
}

void BaseView::SetScale(engine::Node* node, float scale) {
    if (node) node->SetLocalScale({scale, scale});
}

// A task given while there is no copy is dropped, not queued. Finished ids are cleared at each
// start so that the list does not keep growing.
void BaseView::StartTask(engine::Task task) {
    engine::Node* copy = view.Get();
    if (!copy) return;
    std::erase_if(tasks, [copy](engine::ScheduleId id) { return !copy->Schedule().IsRunning(id); });
    tasks.push_back(copy->Schedule().Start(std::move(task)));
}

void BaseView::StopTasks() {
    if (engine::Node* copy = view.Get())
        for (engine::ScheduleId id : tasks) copy->Schedule().Stop(id);
    tasks.clear();
}
