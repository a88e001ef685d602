#pragma once

#include <unordered_map>

#include "framework/singletons/SingletonMono.h"

namespace Halvane {

/// Hosts the routines and delayed calls that belong to no component of their own. Main thread only.
class CoroutineProvider : public SingletonMono<CoroutineProvider> {
public:
    /// After `delay` seconds of game time, and no sooner than the next frame. The handle is never 0 or -1.
    int CallLater(const Action& action, float delay);
    bool CallLaterIsRegistered(int handle) const { return _callLaterHandles.contains(handle); }

    /// Also ends the wait, so that the handle, once drawn again, belongs to the new call alone.
    void CancelCallLater(int handle);

    /// The routine that `CallLater` starts.
    Routine CallLaterDo(int handle, Action action, float delay);

private:
    /// The waits of the pending calls.
    std::unordered_map<int, Ref<Engine::RunningRoutine>> _callLaterHandles;
};

}  // namespace Halvane
