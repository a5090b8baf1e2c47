#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Handle.h"

namespace engine {

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct Wait {
    int64_t frame = 0;
    double scaledTime = 0;
    double realTime = 0;

    bool IsOver() const;
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait Frames(int count);
/// Seconds of scaled time.
[[nodiscard]] Wait Seconds(float seconds);
[[nodiscard]] Wait RealSeconds(float seconds);

/// The return type of a function that runs across frames. Calling such a function does nothing by itself: hand the
/// result to Component::StartRoutine, or `co_await` it inside another routine. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait if the present one is over, and throws what the routine throws.
    void Advance();
    bool IsFinished() const { return m_coroutine.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

struct Routine::promise_type {
    /// Runs an inner routine at once, and suspends the outer one for as long as the inner one waits.
    struct InnerAwaiter {
        promise_type& outer;
        Routine routine;

        bool await_ready();
        void await_suspend(std::coroutine_handle<>) { outer.inner = &routine; }
        void await_resume() { outer.inner = nullptr; }
    };

    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    InnerAwaiter await_transform(Routine routine) { return {*this, std::move(routine)}; }
};

/// Waits until the condition holds; goes straight on when it already does.
Routine Until(std::function<bool()> condition);

struct RunningRoutine;

/// Refers to a started routine or a delayed call. Dropping or overwriting it does not stop anything.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Harmless when nothing runs. A routine that stops itself goes on to its next wait.
    void Stop();

private:
    Handle<RunningRoutine> m_routine;
};

} // namespace engine
