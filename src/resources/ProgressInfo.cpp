/*
 * Clears a progress record for reuse and folds others into it, with a running mean of their
 * estimates.
 */
#include "resources/ProgressInfo.h"

namespace Halvane {

void ProgressInfo::Reset() {
    maxValue = value = 0;
    maxStep = step = _mergeCount = 0;
    progress = 0;
    stepName.clear();
}

void ProgressInfo::Merge(const Ref<ProgressInfo>& info) {
    const ProgressInfo& other = Require(info, "the progress record");
    // Must come before the sums: while `maxValue` is 0, the old `progress` has no weight. Merging
    // 0.2 and then 0.6 gives (0.6 + 0.2 * 1) / 2 = 0.4.
    if (maxValue > 0) ++_mergeCount;
    maxValue = WrappingSum(maxValue, other.maxValue);
    value = WrappingSum(value, other.value);
    maxStep = WrappingSum(maxStep, other.maxStep);
    step = WrappingSum(step, other.step);
    stepName = other.stepName;
    progress = (other.progress + progress * static_cast<float>(_mergeCount)) / static_cast<float>(_mergeCount + 1);
    smoothEnabled = smoothEnabled && other.smoothEnabled;
}

}  // namespace Halvane
