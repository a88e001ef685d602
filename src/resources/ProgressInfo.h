#pragma once

#include "framework/Prelude.h"

namespace Halvane {

/// For amounts that a server or a script supplies, whose sum may overflow.
template <std::signed_integral T>
T WrappingSum(T left, T right) {
    using Unsigned = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<Unsigned>(left) + static_cast<Unsigned>(right));
}

/// How far a piece of work has come. Its worker overwrites it in place.
class ProgressInfo : public Object {
public:
    /// Keeps `smoothEnabled`.
    void Reset();

    /// Adds the amounts, takes the other's step name, and folds its `progress` into a running mean.
    void Merge(const Ref<ProgressInfo>& info);

    std::int64_t maxValue = 0;
    std::int64_t value = 0;
    int maxStep = 0;
    int step = 0;
    /// The worker's own estimate, from 0 to 1.
    float progress = 0;
    /// Whether a display may ease towards `progress` instead of jumping.
    bool smoothEnabled = true;
    std::string stepName;

private:
    int _mergeCount = 0;
};

}  // namespace Halvane
