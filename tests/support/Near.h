/*
 * Lets tests compare engine values up to rounding and print them readably on failure. `Near`
 * builds a matcher that measures with the `Distance` overload for the value's type; colours and
 * rectangles are measured as vectors of four. Each `PrintTo` stands in its type's own namespace,
 * where GoogleTest finds it by argument-dependent lookup.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/Rect.h"

namespace glm {

template <length_t Length>
void PrintTo(const vec<Length, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm

namespace Engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << color.ToString();
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.ToString();
}

}  // namespace Engine

namespace Testing {

template <glm::length_t Length>
float Distance(glm::vec<Length, float> a, glm::vec<Length, float> b) {
    return glm::distance(a, b);
}

// In radians, so the default tolerance of 0.001 allows about 0.057 degrees.
inline float Distance(Engine::Rotation a, Engine::Rotation b) {
    return glm::radians(Engine::AngleBetween(a, b));
}

inline float Distance(Engine::Color a, Engine::Color b) {
    return Distance(Engine::Vector4(a.r, a.g, a.b, a.a), Engine::Vector4(b.r, b.g, b.b, b.a));
}

// Compares corners, so a shift counts twice: moving by (3, 4) gives the root of 50, about 7.07,
// not 5.
inline float Distance(Engine::Rect a, Engine::Rect b) {
    return Distance(Engine::Vector4(a.Min(), a.Max()), Engine::Vector4(b.Min(), b.Max()));
}

MATCHER_P2(IsWithin, tolerance, expected, "is near " + testing::PrintToString(expected)) {
    return Distance(arg, expected) <= tolerance;
}

/// Matches a vector, rotation, colour or rectangle up to rounding.
template <class T>
auto Near(T expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

}  // namespace Testing
