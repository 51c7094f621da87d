#pragma once
#include <mutex>

#include "framework/events/event_object.h"

/// Gives a manager class one shared instance, made with its default constructor at its first use and kept for the
/// rest of the process. Every such manager is also a dispatcher. T befriends Singleton<T> when its constructor is
/// not public.
template <typename T>
class Singleton : public EventObject {
public:
    static T& Instance() {
        std::lock_guard guard(lock);
        if (!instance) instance = new T();  // a constructor that throws leaves it empty for the next try
        return *instance;
    }

protected:
    Singleton() = default;

private:
    static inline T* instance = nullptr;
    static inline std::mutex lock;
};
