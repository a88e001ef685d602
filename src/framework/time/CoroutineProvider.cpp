/*
 * Runs delayed calls as routines, each under a random handle. An entry in the map is what makes a
 * call pending: firing and cancelling both remove it.
 */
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
    // The entry is made after the routine has started, which works because the routine waits
    // before it looks for it.
    _callLaterHandles.emplace(handle, StartRoutine(CallLaterDo(handle, action, delay)));
    return handle;
}

void CoroutineProvider::CancelCallLater(int handle) {
    const auto found = _callLaterHandles.find(handle);
    if (found == _callLaterHandles.end()) return;
    found->second->Stop();
    _callLaterHandles.erase(found);
}

Routine CoroutineProvider::CallLaterDo(int handle, Action action, float delay) {
    co_await Seconds(delay);
    // Erased before the action runs, so the action already sees its own handle as unregistered.
    if (_callLaterHandles.erase(handle) > 0) action();
}

}  // namespace Halvane
