#pragma once
#include <any>
#include <memory>
#include <string>

#include "engine/task.h"
#include "framework/events/event_object.h"

namespace engine {
class Resource;
}

/// Loads one resource by path over later frames and reports on itself with "load.load_complete" or
/// "load.load_error". Listeners bind before calling Load, since both can fire inside it. The load queue and the
/// running load hold the loader, so a listener need not keep it: it takes the resource in its handler.
class ResourceLoader : public EventObject, public std::enable_shared_from_this<ResourceLoader> {
public:
    /// Path and name are kept in lower case; listeners tell loaders apart by the name ("storagebox.prefab").
    static std::shared_ptr<ResourceLoader> Create(const std::string& path, const std::string& resourceName,
                                                  bool dontDestroySprite = false);

    /// Fires the error at once without a path, the completion at once when already loaded, else joins the queue
    /// of the bootstrap, which starts it within a later frame's budget.
    void Load();
    /// Starts the load on the bootstrap's node; called by the queue.
    void BeginLoad();
    /// Forgets the handlers and the resource.
    void Destroy() override;

    const std::string& Path() const { return path; }
    const std::string& ResourceName() const { return resourceName; }
    const std::shared_ptr<engine::Resource>& Resource() const { return resource; }
    template <typename T>
    std::shared_ptr<T> ResourceAs() const {
        return std::dynamic_pointer_cast<T>(resource);
    }

    std::any parameters;  // the caller's own context

private:
    ResourceLoader(std::string path, std::string resourceName, bool dontDestroySprite);
    static engine::Task LoadTask(std::shared_ptr<ResourceLoader> self);
    void FireError();

    std::string path;
    std::string resourceName;
    std::shared_ptr<engine::Resource> resource;
    bool dontDestroySprite;
};
