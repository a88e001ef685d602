#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Operation.h"
#include "engine/core/Wait.h"

namespace Engine {

/// A function that runs over several frames. It can `co_await` a `Wait`, an `Operation` or another routine, and does
/// nothing until a component starts it. Dropping it ends it where it waits, and destroys its locals.
///
/// Its parameters are to be values: the caller's temporaries are gone by the time it runs.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    bool IsDone() const { return !_handle || _handle.done(); }

    /// Runs on to the next wait if it has not begun, or if its wait ends at this beat. Throws what the routine throws.
    void Advance(Beat beat);

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

class Routine::promise_type {
public:
    /// Hands an inner routine's error to the routine that awaited it.
    struct Awaiter {
        bool await_ready() const { return isReady; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const { promise->RethrowError(); }

        promise_type* promise;
        bool isReady;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { _error = std::current_exception(); }

    Awaiter await_transform(Wait wait);
    Awaiter await_transform(const Ref<const Operation>& operation);
    Awaiter await_transform(Routine inner);

private:
    friend Routine;

    bool IsWaiting(Beat beat);
    void RethrowError();

    bool _hasBegun = false;
    Wait _wait;
    Routine _inner;
    std::exception_ptr _error;
};

}  // namespace Engine
