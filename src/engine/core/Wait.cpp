/*
 * Builds the waits for routines. The timed ones fix their end when called, not when first asked,
 * and also require a later frame, so that even `Seconds(0)` waits for the next one.
 */
#include "engine/core/Wait.h"

#include "engine/core/Time.h"

namespace Engine {

Wait NextFrame() {
    return Seconds(0);
}

Wait NextFixedStep() {
    return Wait(Beat::FixedStep);
}

Wait EndOfFrame() {
    return Wait(Beat::EndOfFrame);
}

Wait Seconds(float seconds) {
    return Until([frame = Time::GetFrameCount(), end = Time::After(seconds)] {
        return Time::GetFrameCount() > frame && Time::HasReached(end);
    });
}

Wait UnscaledSeconds(float seconds) {
    return Until([frame = Time::GetFrameCount(), end = Time::GetUnscaledTime() + seconds] {
        // Negated so that a delay that is not a number ends at the next frame instead of never.
        return Time::GetFrameCount() > frame && !(Time::GetUnscaledTime() < end);
    });
}

}  // namespace Engine
