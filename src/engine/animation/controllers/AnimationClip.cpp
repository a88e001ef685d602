/*
 * Holds the keyed curves and timed events of a clip and samples a curve at a given time.
 * `OnFieldsChanged` validates the curves, sorts the events and derives the length; playback relies
 * on that order and length, so it must run after every edit.
 */
#include "engine/animation/controllers/AnimationClip.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<AnimationClip> AnimationClipRegistration;

void Check(const AnimationCurve& curve) {
    const size_t width = curve.GetWidth();
    // The width comes from an integer division, so the product exposes a remainder: 3 times with 7
    // values give width 2, and 6 is not 7. A curve without times has width 0 and fails as well.
    if (width < 1 || width > 4 || width * curve.times.size() != curve.values.size())
        throw Error("the curve of \"{}\" needs one to four values for each time", curve.field);
    if (!std::ranges::is_sorted(curve.times)) throw Error("the times of the curve of \"{}\" do not rise", curve.field);
}

}  // namespace

void AnimationCurve::ListFields(FieldList& fields) {
    fields.Add("path", path).Add("component", component).Add("field", field);
    fields.Add("times", times).Add("values", values).Add("easing", easing);
}

Vector4 AnimationCurve::Sample(float time, bool isRotation) const {
    const size_t width = std::min<size_t>(GetWidth(), 4);
    if (width == 0) return {};
    const auto keyAt = [&](size_t index) {
        Vector4 key;
        std::copy_n(&values[index * width], width, &key.x);
        return key;
    };

    // The first key later than `time`, so the two times around it always differ, even where keys
    // share a time; there the last of them counts. With times 0, 1 and 3, time 1 blends keys 1 and
    // 2 at share 0.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return keyAt(0);
    if (next == times.size()) return keyAt(next - 1);
    const Vector4 from = keyAt(next - 1), to = keyAt(next);
    const auto share = static_cast<float>(Ease(easing, InverseLerp(times[next - 1], times[next], time)));
    // A quaternion and its negative are the same rotation, so flipping the sign picks the shorter
    // way. The share may leave 0 to 1 for curves that overshoot, and the blend then runs past the
    // keys.
    return glm::mix(from, isRotation && glm::dot(from, to) < 0 ? -to : to, share);
}

void AnimationEvent::ListFields(FieldList& fields) {
    fields.Add("time", time).Add("method", method).Add("argument", argument);
}

void AnimationClip::ListFields(FieldList& fields) {
    fields.Add("loops", loops).Add("curves", curves).Add("events", events);
}

void AnimationClip::OnFieldsChanged() {
    // Stable, so events at the same time keep their listed order.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    _length = events.empty() ? 0 : std::max(0.0f, events.back().time);
    for (const AnimationCurve& curve : curves) {
        // Must come before `back()`, which needs at least one time and is the latest only when
        // they are sorted.
        Check(curve);
        _length = std::max(_length, curve.times.back());
    }
}

}  // namespace Engine
