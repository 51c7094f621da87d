#pragma once
#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/schedule.h"
#include "framework/events/event_object.h"
#include "framework/ui/managed_view.h"

namespace engine {
class Node;
class Task;
}  // namespace engine
class ResourceLoader;

/// A screen on the UI canvas: its baked drawing is loaded once by path, copied under a parent and named; it says
/// "view.open" whenever it is shown, and "load.load_error" when its drawing cannot be had.
class BaseView : public EventObject, public ManagedView {
public:
    /// Under the UI manager's screen layer.
    BaseView(std::string templatePath, std::string viewName);
    BaseView(std::string templatePath, std::string viewName, engine::Node* parent);
    ~BaseView() override;

    /// The copy exists and is active.
    bool IsOpen() const override;
    /// The copy exists and is set up.
    bool IsInitComplete() const;

    /// Forgets every listener, then closes for good.
    void Destroy() override;
    /// Loads the drawing the first time (once, however often it is asked); afterwards shows the copy again.
    virtual void Open();
    /// Hides the copy, or with isDestroy throws it away and lets the unused resources go.
    virtual void Close(bool isDestroy);
    virtual void Load();
    virtual void ActiveView();
    /// Once the copy is made: screens find their children and wire their buttons here.
    virtual void OnLoaded() {}

    /// The descendant of the copy at that path, or null (logged).
    engine::Node* GetChild(const std::string& name) const;
    engine::Node* View() const { return view.Get(); }

protected:
    /// Starts a task on the copy, so that it ends with the copy; it is stopped as soon as this screen closes for
    /// good, so a task may use `this` whenever it resumes. A task must not start another one: the two would share
    /// the copy's schedule, whose walk cannot take a new task while it runs one.
    void StartTask(engine::Task task);
    /// Scales a button of the copy alike in x and y; nothing when it is missing.
    static void SetScale(engine::Node* node, float scale);

    engine::Handle<engine::Node> view;  // the copy; empty until loaded
    engine::Handle<engine::Node> parent;
    std::string path;
    std::string viewName;
    bool isLoad = false;
    bool isInitComplete = false;

private:
    void OnTemplateLoaded(const BaseEvent& evt);
    void OnTemplateMissing(const BaseEvent& evt);
    void ForgetLoader();
    void StopTasks();

    std::shared_ptr<ResourceLoader> loader;  // while a load runs
    std::vector<engine::ScheduleId> tasks;
};
