#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/Event.h"

namespace kelp {

/// What a routine waits for before its next step. No wait but EndOfFrame ends in the frame it began in.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame };

    static constexpr Wait Frame() { return {}; }
    /// Of game time, which stands still while the time scale is 0.
    static constexpr Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static constexpr Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    static constexpr Wait FixedStep() { return {Kind::FixedStep}; }
    /// After this frame has been drawn.
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame}; }

    bool operator==(const Wait&) const = default;

    Kind kind = Kind::Frame;
    float seconds = 0;
};

/// A function that runs in steps. It pauses with `co_yield Wait::Seconds(1)`, and runs another routine to its end
/// with `Routine inner = Other(); co_yield inner;`.
///
/// A routine takes its parameters by value and is never a capturing lambda. g++ 12 frees a temporary twice when it
/// is made inside a co_yield expression: yield only waits and named locals.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always yield_value(Routine& routine) {
            inner = &routine;
            return {};
        }

        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs up to the next wait; false once the routine has ended. Passes on what the routine throws.
    bool Step();
    /// What the last step asked to wait for.
    Wait CurrentWait() const { return frame.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Names a started routine or delay. Dropping it stops nothing.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// No further step runs. Does nothing when the routine has ended.
    void Stop();

private:
    friend class Scheduler;
    Owner task;
};

/// Runs a routine's first step at once and the others frame by frame, until it ends or its owner is gone.
/// A component usually calls Component::StartRoutine instead.
RoutineHandle RunRoutine(Owner owner, Routine routine);

/// Calls `action` after a wait, unless the owner is gone by then. It need not be active.
RoutineHandle After(Owner owner, Wait wait, Action action);

} // namespace kelp
