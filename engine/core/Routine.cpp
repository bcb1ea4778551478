/*
 * Drives a coroutine one wait at a time: `Advance` first runs the routine that the body yielded,
 * if any, and resumes the body only once that has ended.
 */
#include "engine/core/Routine.h"

#include "engine/core/Errors.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // `taken` carries the old coroutine away and destroys it on return; a self-move gets its own
    // handle back.
    Routine taken(std::move(other));
    std::swap(handle_, taken.handle_);
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Advance() {
    if (!handle_ || handle_.done() || handle_.promise().error) return false;
    const auto handle = handle_;
    promise_type& promise = handle.promise();
    if (promise.running) throw InvalidOperationError("a routine cannot advance itself");

    // Comes before `running` is set, since a throw here would leave the flag on.
    const RecursionGuard guard;
    promise.running = true;
    try {
        for (;;) {
            if (promise.inner.Advance()) {
                promise.current = promise.inner.Current();
                break;
            }
            promise.inner = {};
            promise.yieldedRoutine = false;
            handle.resume();
            // A routine that was just yielded takes its first step within this same call.
            if (!promise.yieldedRoutine) break;
        }
    } catch (...) {
        // An error from the inner routine ends this one too, without resuming its body.
        promise.error = std::current_exception();
    }
    promise.running = false;
    if (promise.error) std::rethrow_exception(promise.error);
    return !handle.done();
}

Yield Routine::Current() const { return handle_ ? handle_.promise().current : Yield{}; }

}  // namespace engine
