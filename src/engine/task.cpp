/*
 * Links a task to the one awaiting it and builds the waits, each a condition plus a phase that is
 * moved into the suspended task's promise.
 */
#include "engine/task.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

// The coroutine still reaches its final suspend point, so an awaiting task carries on as after a
// normal end.
void Task::promise_type::unhandled_exception() {
    Log::Error("a task ended with an exception");
}

bool Task::await_suspend(Handle awaiting) {
    awaiting.promise().child = handle;
    handle.promise().parent = awaiting;
    handle.resume();
    // A child that ended without waiting returns false here, which resumes the awaiting task at
    // once.
    if (!handle.done()) return true;
    awaiting.promise().child = {};
    return false;
}

namespace detail {

void WaitAwaiter::await_suspend(Task::Handle h) {
    auto& promise = h.promise();
    promise.ready = std::move(ready);
    promise.phase = phase;
    promise.suspendStamp = Engine::Get().StepStamp();
}

}  // namespace detail

detail::WaitAwaiter NextFrame() {
    unsigned long long frame = Engine::Get().FrameCount();
    return {[frame] { return Engine::Get().FrameCount() > frame; }, WaitPhase::Frame};
}

detail::WaitAwaiter EndOfFrame() {
    return {nullptr, WaitPhase::EndOfFrame};
}

detail::WaitAwaiter WaitSeconds(float seconds) {
    // The deadline counts from this call, not from the co_await: 0.5 at game time 10 gives 10.5.
    double until = Engine::Get().GameTime() + seconds;
    return {[until] { return Engine::Get().GameTime() >= until; }, WaitPhase::Frame};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {std::move(condition), WaitPhase::Frame};
}

}  // namespace engine
