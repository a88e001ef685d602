#pragma once

#include "engine/core/Operation.h"
#include "engine/core/Routine.h"

namespace Engine {

/// A routine that a component has started. Another routine can `co_await` it.
class RunningRoutine final : public Operation {
public:
    explicit RunningRoutine(Routine routine) : _routine(std::move(routine)) {}

    /// It has returned, failed or been stopped.
    bool IsDone() const override { return _isStopped; }

    /// A routine that is stopped while it runs goes on to its next wait.
    void Stop();

    /// Logs what the routine throws.
    void Advance(Beat beat);

private:
    Routine _routine;
    bool _isAdvancing = false;
    bool _isStopped = false;
};

}  // namespace Engine
