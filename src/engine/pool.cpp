/*
 * Lends out copies of registered templates, switching them off and on instead of cloning and
 * destroying one for each use. A template must be added before Spawn can find its name; a copy
 * then moves between the idle and out lists of its pool, and culling or clearing destroys idle
 * ones. The owner map leads from a copy back to its pool, which is how Despawn tells the pool's
 * own copies from other nodes. Delayed returns and the culling pass run from the holder's
 * schedule, so both depend on the holder.
 */
#include "engine/pool.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/render/particle_system.h"
#include "engine/schedule.h"

namespace engine {
namespace {
constexpr float CULL_PASS_SECONDS = 1.0f;

/// A copy handed out again starts its effects afresh, not with the particles of its last showing, where that was.
void RestartParticles(Node* copy) {
    std::vector<ParticleSystem*> emitters;
    copy->GetComponentsInChildren(emitters, true);
    for (ParticleSystem* emitter : emitters) {
        // Clearing is not tied to playOnStart, so an emitter that waits to be started also loses
        // its old particles.
        emitter->Clear();
        if (emitter->playOnStart) emitter->Play();
    }
}

}  // namespace

struct ObjectPool::TemplatePool {
    std::string name;
    const Node* templ;
    std::shared_ptr<const void> keepAlive;
    Settings settings;
    std::deque<Handle<Node>> out;  // oldest first; a copy destroyed with its parent reads as empty
    struct Idle {
        Node* node;
        double since;
    };
    std::vector<Idle> idle;
    std::unordered_map<const Node*, uint64_t> despawnTicket;  // the hand-out that a delayed return belongs to
};

ObjectPool::ObjectPool(Node* holderNode) : holder(holderNode) {
    holderNode->Schedule().InvokeRepeating(CULL_PASS_SECONDS, CULL_PASS_SECONDS, [this] { CullIdle(); });
}

ObjectPool::~ObjectPool() {
    // The scheduled callbacks hold a bare `this`, so none may fire once the pool is gone.
    if (Node* h = holder.Get()) h->Schedule().CancelAllInvokes();
}

void ObjectPool::AddTemplate(const std::string& name, const Node* templ, std::shared_ptr<const void> keepAlive,
                             Settings settings) {
    if (pools.count(name) || !templ || !holder) return;
    auto pool = std::make_unique<TemplatePool>();
    pool->name = name;
    pool->templ = templ;
    pool->keepAlive = std::move(keepAlive);
    pool->settings = settings;
    // The pool object keeps its heap address when its pointer moves into the map, so this
    // reference and the raw pointers in `owner` stay valid.
    TemplatePool& ref = *pool;
    pools[name] = std::move(pool);
    for (int i = 0; i < settings.preload; ++i) {
        Node* copy = Copy(ref);
        copy->SetActive(false);
        ref.idle.push_back({copy, Engine::Get().GameTime()});
    }
}

bool ObjectPool::Has(const std::string& name) const {
    return pools.count(name) > 0;
}

Node* ObjectPool::Copy(TemplatePool& pool) {
    Node* copy = pool.templ->Clone(holder.Get());
    copy->SetName(pool.name);
    owner[copy] = &pool;
    return copy;
}

Node* ObjectPool::Spawn(const std::string& name) {
    auto it = pools.find(name);
    if (it == pools.end() || !holder) return nullptr;
    TemplatePool& pool = *it->second;
    // Copies destroyed elsewhere must not count towards the limit, and the recycling below relies
    // on the front handle holding a copy.
    std::erase_if(pool.out, [](const Handle<Node>& h) { return !h; });
    Node* copy = nullptr;
    bool reused = true;
    if (!pool.idle.empty()) {
        copy = pool.idle.back().node;
        pool.idle.pop_back();
    } else if (pool.settings.limit > 0 && static_cast<int>(pool.out.size()) >= pool.settings.limit) {
        copy = pool.out.front().Get();  // the limit recycles the copy handed out first
        pool.out.pop_front();
        copy->SetActive(false);
        copy->SetParent(holder.Get(), false);
    } else {
        copy = Copy(pool);
        reused = false;
    }
    copy->RenewIdentity();
    copy->SetParent(Engine::Get().SceneRoot(), true);
    copy->SetActive(true);
    if (reused) RestartParticles(copy);
    // The handle is made after RenewIdentity, because handles taken before it no longer lead to
    // this copy.
    pool.out.emplace_back(copy);
    // The fresh ticket makes a delayed return set for an earlier hand-out miss, even when the copy
    // was recycled at the limit without passing through Despawn.
    pool.despawnTicket[copy] = nextTicket++;
    return copy;
}

bool ObjectPool::Despawn(Node* copy) {
    if (!copy) return false;
    auto it = owner.find(copy);
    if (it == owner.end()) return false;
    TemplatePool& pool = *it->second;
    auto out = std::find_if(pool.out.begin(), pool.out.end(), [copy](const Handle<Node>& h) { return h == copy; });
    // An idle copy has an owner but is not out, so a second return is refused and cannot list it
    // as idle twice.
    if (out == pool.out.end()) return false;
    pool.out.erase(out);
    pool.despawnTicket.erase(copy);
    copy->SetActive(false);
    if (Node* h = holder.Get()) copy->SetParent(h, false);
    pool.idle.push_back({copy, Engine::Get().GameTime()});
    return true;
}

void ObjectPool::DespawnAfter(Node* copy, float seconds) {
    auto it = owner.find(copy);
    if (it == owner.end() || !holder) return;
    const TemplatePool* pool = it->second;
    auto ticket = pool->despawnTicket.find(copy);
    if (ticket == pool->despawnTicket.end()) return;
    uint64_t handOut = ticket->second;
    // The pool may be cleared before the delay ends: look the copy up again then. Tickets are never reused, so a
    // later copy at the same address is not taken for this one.
    holder->Schedule().Invoke(seconds, [this, copy, handOut] {
        auto at = owner.find(copy);
        if (at == owner.end()) return;
        auto now = at->second->despawnTicket.find(copy);
        // Say ticket 7 was due back after 2 seconds, but the copy came back after 1 and went out
        // again as ticket 8: 8 is not 7, so it stays out.
        if (now != at->second->despawnTicket.end() && now->second == handOut) Despawn(copy);
    });
}

void ObjectPool::DespawnAll() {
    for (auto& [name, pool] : pools) {
        // Despawn erases from pool->out, so the copies are gathered first rather than walking a
        // deque that changes underway.
        std::vector<Node*> out;
        for (auto& h : pool->out)
            if (Node* copy = h.Get()) out.push_back(copy);
        for (Node* copy : out) Despawn(copy);
    }
}

void ObjectPool::Clear() {
    DespawnAll();
    for (auto& [name, pool] : pools)
        for (auto& idle : pool->idle) {
            owner.erase(idle.node);
            idle.node->Destroy();
        }
    pools.clear();
    owner.clear();
}

void ObjectPool::CullIdle() {
    double now = Engine::Get().GameTime();
    for (auto& [name, pool] : pools) {
        int culled = 0;
        auto& idle = pool->idle;
        // With cullAbove 5, cullMaxPerPass 2 and 8 copies idle for long enough, one pass leaves 6
        // and the next leaves 5.
        while (static_cast<int>(idle.size()) > pool->settings.cullAbove && culled < pool->settings.cullMaxPerPass) {
            auto oldest = std::min_element(idle.begin(), idle.end(),
                                           [](const auto& a, const auto& b) { return a.since < b.since; });
            // When the oldest has not waited long enough, no other copy has either.
            if (now - oldest->since < pool->settings.cullDelaySeconds) break;
            owner.erase(oldest->node);
            oldest->node->Destroy();
            idle.erase(oldest);
            ++culled;
        }
    }
}

int ObjectPool::OutCount(const std::string& name) const {
    auto it = pools.find(name);
    return it == pools.end() ? 0 : static_cast<int>(it->second->out.size());
}

int ObjectPool::IdleCount(const std::string& name) const {
    auto it = pools.find(name);
    return it == pools.end() ? 0 : static_cast<int>(it->second->idle.size());
}

}  // namespace engine
