#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// A started routine. Yield it to wait until it has ended.
struct Coroutine {
    std::uint64_t id = 0;
};

/// What a routine is waiting for.
struct Yield {
    enum class Kind { NextFrame, Seconds, EndOfFrame, Coroutine };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    Coroutine coroutine{};

    /// The plain "come back next frame", which carries no instruction.
    bool IsNextFrame() const { return kind == Kind::NextFrame; }
};

inline constexpr Yield NextFrame{};
inline constexpr Yield WaitForEndOfFrame{Yield::Kind::EndOfFrame};
/// Game time; always at least until the next frame.
constexpr Yield WaitForSeconds(float seconds) { return {Yield::Kind::Seconds, seconds}; }

/// The result of a coroutine function. Nothing runs until it is started (`Behaviour::StartCoroutine`), advanced by
/// hand, or yielded by another routine, which then passes its waits on. Take parameters by value: the routine outlives
/// the call. A default-made one is empty and has nothing to wait for.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Runs to the next yield; false when the routine has ended instead. What it throws comes out here, and ends it.
    bool Advance();
    /// What the last `Advance` yielded.
    Yield Current() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(Yield wait) {
        current = wait;
        return {};
    }
    std::suspend_always yield_value(Coroutine other) { return yield_value(Yield{Yield::Kind::Coroutine, 0, other}); }
    std::suspend_always yield_value(Routine&& other) {
        inner = std::move(other);
        yieldedRoutine = true;
        return {};
    }

    Yield current;
    Routine inner;
    bool yieldedRoutine = false;
    bool running = false;
    std::exception_ptr error;
};

}  // namespace engine
