/*
 * Steps a coroutine from one wait to the next. Advance asks the promise whether a wait or an inner
 * routine still holds it, resumes it if not, and rethrows what escaped.
 */
#include "engine/core/Routine.h"

namespace Engine {

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::Advance(Beat beat) {
    if (IsDone() || _handle.promise().IsWaiting(beat)) return;
    _handle.resume();
    _handle.promise().RethrowError();
}

auto Routine::promise_type::await_transform(Wait wait) -> Awaiter {
    _wait = std::move(wait);
    return {this, false};
}

auto Routine::promise_type::await_transform(const Ref<const Operation>& operation) -> Awaiter {
    if (!operation || operation->IsDone()) return {this, true};
    return await_transform(Wait(Beat::Frame, [operation] { return operation->IsDone(); }));
}

auto Routine::promise_type::await_transform(Routine inner) -> Awaiter {
    // The inner routine runs to its first wait at once; if it ends there, the outer one goes on
    // without suspending.
    inner.Advance(Beat::Frame);
    if (inner.IsDone()) return {this, true};
    _inner = std::move(inner);
    return {this, false};
}

bool Routine::promise_type::IsWaiting(Beat beat) {
    if (!std::exchange(_hasBegun, true)) return false;
    try {
        if (!_inner._handle) return !_wait.IsOver(beat);
        _inner.Advance(beat);
        if (!_inner.IsDone()) return true;
    } catch (const std::exception&) {
        // Kept for the awaiter, which throws it inside the outer routine at its co_await, where it
        // can be caught.
        _error = std::current_exception();
    }
    // A finished inner routine left here would hide the next Wait, since it is checked first.
    _inner = {};
    return false;
}

void Routine::promise_type::RethrowError() {
    if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

}  // namespace Engine
