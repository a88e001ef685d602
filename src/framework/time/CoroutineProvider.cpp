#include "framework/time/CoroutineProvider.h"

#include <climits>

#include "engine/core/Random.h"

namespace Halvane {
namespace {

const Registration<CoroutineProvider> CoroutineProviderRegistration;

int DrawHandle() {
    using Engine::Random;
    return Random::Integer(0, 2) == 0 ? Random::Integer(1, INT_MAX) : Random::Integer(INT_MIN, -1);
}

}  // namespace

int CoroutineProvider::CallLater(const Action& action, float delay) {
    int handle = DrawHandle();
    while (CallLaterIsRegistered(handle)) handle = DrawHandle();
    StartRoutine(CallLaterDo(handle, action, delay));
    _callLaterHandles.insert(handle);
    return handle;
}

Routine CoroutineProvider::CallLaterDo(int handle, Action action, float delay) {
    co_await Seconds(delay);
    if (_callLaterHandles.erase(handle) > 0) action();
}

}  // namespace Halvane
