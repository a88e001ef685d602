/*
 * Works out spline points, travel times and bounce offsets from its arguments alone, keeping no
 * state.
 */
#include "highlights/utils/MathUtils.h"

#include <cmath>

namespace Tovarin::Qor::Highlights::Utils {

using Engine::Vector3;

float MathUtils::Modf(float x, float y) {
    // Truncation goes toward zero: 7 and 3 give 1, -7 and 3 give -1.
    const float q = x / y;
    return (q - std::trunc(q)) * y;
}

Vector3 MathUtils::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (t * t) +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * (t * t * t));
}

float MathUtils::GetTimeByVelocityAndDistance(float v, float acc, float ds, float s) {
    const float a = acc / 100;
    const float vs = (1 - a) * v, ve = (1 + a) * v;
    // From ve² = vs² + 2·accel·s. With v 10, acc 50 and s 10 the speeds are 5 and 15 and accel is
    // 10; for ds 10 the root is 15, so the time is (15 - 5) / 10 = 1.
    const float accel = (ve * ve - vs * vs) / (2 * s);
    const double root = std::sqrt(std::abs(static_cast<double>(vs * vs + 2 * accel * ds)));
    const auto t = static_cast<float>((root - vs) / accel);
    return std::isfinite(t) ? t : 0;
}

Vector3 MathUtils::GetBounce(float st, float n, float s, float pct, float r, Vector3 p1, Vector3 p2) {
    // Each hop is shorter than the last by `a`, and n hops cover exactly s: s 8 and n 2 give u 8
    // and a 4, so the hops end at 6 and 8.
    const float u = 2 * s / n, a = u / n;
    const auto covered = [&](float k) { return u * k - a * k * k / 2; };
    const float k = std::ceil((u - std::sqrt(u * u - 2 * a * st)) / a);
    const float x1 = covered(k - 1), x2 = covered(k), xm = (x1 + x2) / 2;
    const float h = s * pct * (1 - (k - 1) / n);

    // The parabola is 0 at x1 and x2 and h at their middle.
    const float coefficientA =
        (h + (xm - x2) * h / (x1 - xm)) / ((xm * xm - x2 * x2) - (xm - x2) * (x1 * x1 - xm * xm) / (x1 - xm));
    const float coefficientB = (-h - coefficientA * (x1 * x1 - xm * xm)) / (x1 - xm);
    const float coefficientC = -coefficientA * x1 * x1 - coefficientB * x1;
    float y = coefficientA * st * st + coefficientB * st + coefficientC;
    // Past the end of the stretch the root above is of a negative number, which ends here as no
    // offset.
    if (std::isnan(y)) y = 0;

    const Vector3 d = p2 - p1, level{d.x, 0, d.z};
    const float angle = Engine::AngleBetween(d, level);
    const Vector3 tiltAxis = Engine::AroundAxis(d.y > 0 ? -90.0f : 90.0f, Engine::Axis::Up) * level;
    Vector3 offset{0, y, 0};
    if (glm::dot(tiltAxis, tiltAxis) > 0) offset = Engine::AroundAxis(angle, tiltAxis) * offset;
    if (r > 0 && glm::dot(d, d) > 0) offset = Engine::AroundAxis(r, d) * offset;
    return offset;
}

}  // namespace Tovarin::Qor::Highlights::Utils
