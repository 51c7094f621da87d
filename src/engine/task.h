#pragma once
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// When a suspended task looks at its condition again.
enum class WaitPhase { Frame, EndOfFrame };

/// A resumable task: a C++20 coroutine that the frame loop steps once a frame, in the tasks phase (or at the end of
/// the frame, for EndOfFrame waits). Started with NodeSchedule::Start, it runs at once up to its first wait, and it
/// dies with its host node. Awaiting another Task runs that one to its end first.
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::function<bool()> ready;  // empty: ready at the next look
        WaitPhase phase = WaitPhase::Frame;
        unsigned long suspendStamp = 0;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle(h) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle) handle.destroy();
    }

    Handle Release() { return std::exchange(handle, {}); }
    bool Done() const { return !handle || handle.done(); }

    // Awaiting a task runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    Handle handle;
};

namespace detail {
/// Marks the waiting task's condition; every awaitable below is one of these.
struct WaitAwaiter {
    std::function<bool()> ready;
    WaitPhase phase = WaitPhase::Frame;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the next frame.
detail::WaitAwaiter NextFrame();
/// Resumes at the end of this frame, after every late step.
detail::WaitAwaiter EndOfFrame();
/// Resumes once this much game time has passed.
detail::WaitAwaiter WaitSeconds(float seconds);
/// Resumes in the first frame in which the condition holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
