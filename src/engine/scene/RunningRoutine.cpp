/*
 * Advances a routine and releases it when it ends, but never during its own advance: `Stop` then
 * only sets the flag, and `Advance` releases it afterwards.
 */
#include "engine/scene/RunningRoutine.h"

#include "engine/core/Log.h"

namespace Engine {

void RunningRoutine::Stop() {
    _isStopped = true;
    if (!_isAdvancing) _routine = {};
}

void RunningRoutine::Advance(Beat beat) {
    if (_isStopped) return;
    _isAdvancing = true;
    Guarded([&] { _routine.Advance(beat); });
    _isAdvancing = false;
    if (_isStopped || _routine.IsDone()) Stop();
}

}  // namespace Engine
