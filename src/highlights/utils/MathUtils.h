#pragma once

#include "engine/core/Maths.h"

namespace Tovarin::Qor::Highlights::Utils {

/// Formulas for authoring motion routes: smoothing, timing under changing speed and bounces. Playback reads baked
/// routes and needs none of them. Arithmetic is in 32-bit floats, angles in degrees.
class MathUtils {
public:
    /// The fractional part of x / y, times y: the sign follows x.
    static float Modf(float x, float y);

    /// The uniform spline point between p1 (t = 0) and p2 (t = 1).
    static Engine::Vector3 CatmullRom(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3,
                                      float t);

    /// The time to travel `ds` along a stretch of length `s` whose speed grows evenly from (1 - acc/100)·v to
    /// (1 + acc/100)·v; 0 when that has no answer.
    static float GetTimeByVelocityAndDistance(float v, float acc, float ds, float s);

    /// The offset, `st` along the stretch from p1 to p2 of length `s`, of something that makes `n` ever lower hops of
    /// first height `s`·`pct`, turned by `r` degrees about the stretch.
    static Engine::Vector3 GetBounce(float st, float n, float s, float pct, float r, Engine::Vector3 p1,
                                     Engine::Vector3 p2);
};

}  // namespace Tovarin::Qor::Highlights::Utils
