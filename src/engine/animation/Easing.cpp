/*
 * Maps a share of time to a share of change for the easing kinds, and lists their names. `Ease`
 * settles the ends and the linear case itself, then splits the enum value into a curve and a form.
 * Only the eased-in curves are written out, so the order of the enum, of `Curves` and of `Form`
 * must agree.
 */
#include "engine/animation/Easing.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using std::numbers::pi;

// A cosine swinging under a growing exponential. It ends at exactly 1 and dips below 0 on the way:
// at t = 0.85 the cosine is -1 and the result about -0.35.
double Elastic(double t) {
    constexpr double Period = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / Period);
}

// Negative until t is about 0.63, with its lowest point of about -0.1 near t = 0.42.
double Back(double t) {
    constexpr double TenPercentOvershoot = 1.70158;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A fall and three hops, each half as long and a quarter as high as the one before; played backward.
double Bounce(double t) {
    // Half of the fall's arc, then the full widths of the three hops.
    constexpr double Length = 1 + 1 + 0.5 + 0.25;
    double fromPeak = (1 - t) * Length;
    double reach = 1;
    // Moves the origin from peak to peak until the point lies within the current arc. For t = 0.5,
    // 1.375 becomes -0.125 with reach 0.5, giving 0.25 - 0.015625 = 0.234375. The lower bound on
    // `reach` stops at the last hop.
    for (; fromPeak > reach && reach > 0.125; reach /= 2) fromPeak -= reach * 1.5;
    return reach * reach - fromPeak * fromPeak;
}

/// The eased-in forms, in the order of `Easing`. The other two forms are their reflections.
constexpr double (*Curves[])(double) = {
    [](double t) { return 1 - std::cos(t * pi / 2); },
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return std::pow(t, 4); },
    [](double t) { return std::pow(t, 5); },
    [](double t) { return std::exp2(10 * (t - 1)); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    Elastic,
    Back,
    Bounce,
};

// In the order in which the enum lists each curve's forms; `FormCount` is the divisor that
// separates curve from form.
enum Form { In, Out, InOut, FormCount };

}  // namespace

std::span<const EnumEntry> EnumEntries(Easing) {
    using enum Easing;
    // clang-format off
    static constexpr EnumEntry Entries[] = {
        {"Linear", Linear},
        {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
        {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
        {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
        {"InQuart", InQuart}, {"OutQuart", OutQuart}, {"InOutQuart", InOutQuart},
        {"InQuint", InQuint}, {"OutQuint", OutQuint}, {"InOutQuint", InOutQuint},
        {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
        {"InCirc", InCirc}, {"OutCirc", OutCirc}, {"InOutCirc", InOutCirc},
        {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
        {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
        {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce},
    };
    // clang-format on
    return Entries;
}

double Ease(Easing easing, double t) {
    // Written as a negation so that NaN gives 0 too.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (easing <= Easing::Linear || easing > Easing::InOutBounce) return t;

    // `OutCubic` is 8, so the index is 7: 7 / 3 picks curve 2, the cube, and 7 % 3 picks `Out`.
    const int index = static_cast<int>(easing) - 1;
    const auto curve = Curves[index / FormCount];
    switch (index % FormCount) {
        case In: return curve(t);
        case Out: return 1 - curve(1 - t);
        default: return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
