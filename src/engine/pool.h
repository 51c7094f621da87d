#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object.h"

namespace engine {

class Node;

/// Named pools of template copies under one holder node: copies are handed out and taken back instead of being made
/// and destroyed. A copy handed out again is a new object to every handle taken before.
class ObjectPool {
public:
    struct Settings {
        int preload = 0;
        int limit = 0;      // copies at most; 0 for no limit. At the limit the copy handed out earliest is taken back.
        int cullAbove = 0;  // idle copies kept; more are destroyed after the cull delay
        int cullMaxPerPass = 0;
        float cullDelaySeconds = 10.0f;
    };

    /// The holder carries the idle copies; the pool lives as long as its owner keeps it.
    explicit ObjectPool(Node* holder);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// Registers a template under a name. `keepAlive` holds what owns the template (its resource).
    void AddTemplate(const std::string& name, const Node* templ, std::shared_ptr<const void> keepAlive,
                     Settings settings);
    bool Has(const std::string& name) const;
    /// An active copy out of the pool, or nullptr when the name is not registered.
    Node* Spawn(const std::string& name);
    /// Takes back a copy that this pool handed out; anything else is left alone (false).
    bool Despawn(Node* copy);
    /// Takes the copy back after a delay, unless it has been taken back and handed out again meanwhile.
    void DespawnAfter(Node* copy, float seconds);
    void DespawnAll();
    /// Takes every copy back, then forgets every template and destroys its copies.
    void Clear();
    int OutCount(const std::string& name) const;
    int IdleCount(const std::string& name) const;

private:
    struct TemplatePool;
    void CullIdle();
    Node* Copy(TemplatePool& pool);

    Handle<Node> holder;
    std::unordered_map<std::string, std::unique_ptr<TemplatePool>> pools;
    std::unordered_map<const Node*, TemplatePool*> owner;  // every copy, out or idle
    uint64_t nextTicket = 1;                               // hand-outs, counted over every template and every clearing
};

}  // namespace engine
