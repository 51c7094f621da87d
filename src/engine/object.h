#pragma once
#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

class Object;

/// Shared by an object and every handle to it; the object clears it when it dies or is handed out anew.
struct LifeToken {
    Object* target;
};

/// Anything that handles may point at: nodes, components, pooled copies.
class Object {
public:
    Object() : life(std::make_shared<LifeToken>(LifeToken{this})) {}
    virtual ~Object() { life->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& Life() const { return life; }
    /// Every handle taken so far reads as empty from now on, as if the object had died; new handles work.
    void RenewIdentity() {
        life->target = nullptr;
        life = std::make_shared<LifeToken>(LifeToken{this});
    }

private:
    std::shared_ptr<LifeToken> life;
};

/// A checked reference: reads as empty once its target is destroyed or recycled.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    template <typename U>
    Handle(const Handle<U>& other) : life(other.life), ptr(other.ptr) {}

    void Reset(T* target = nullptr) {
        ptr = target;
        life = target ? static_cast<const Object*>(target)->Life() : nullptr;
    }
    T* Get() const { return life && life->target ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    /// True while the handle was set and its target has since gone (as opposed to never set).
    bool Lost() const { return life && !life->target; }

private:
    template <typename U>
    friend class Handle;
    std::shared_ptr<LifeToken> life;
    T* ptr = nullptr;
};

/// A list of handles whose dead entries are skipped; safe to change while walked by index.
template <typename T>
class HandleList {
public:
    void Add(T* item) { items.emplace_back(item); }
    bool Contains(const T* item) const {
        return std::any_of(items.begin(), items.end(), [&](const Handle<T>& h) { return h.Get() == item; });
    }
    void Remove(const T* item) {
        std::erase_if(items, [&](const Handle<T>& h) { return h.Get() == item; });
    }
    void Prune() {
        std::erase_if(items, [](const Handle<T>& h) { return !h; });
    }
    void clear() { items.clear(); }
    /// Live entries only.
    size_t size() const {
        return static_cast<size_t>(
            std::count_if(items.begin(), items.end(), [](const Handle<T>& h) { return bool(h); }));
    }
    bool empty() const { return size() == 0; }
    /// A copy of the live targets, in order, for walks that may change the list.
    std::vector<T*> Snapshot() const {
        std::vector<T*> live;
        for (const auto& h : items)
            if (T* t = h.Get()) live.push_back(t);
        return live;
    }
    T* First() const {
        for (const auto& h : items)
            if (T* t = h.Get()) return t;
        return nullptr;
    }
    T* Last() const {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (T* t = it->Get()) return t;
        return nullptr;
    }
    std::vector<Handle<T>>& Raw() { return items; }
    const std::vector<Handle<T>>& Raw() const { return items; }

private:
    std::vector<Handle<T>> items;
};

}  // namespace engine
