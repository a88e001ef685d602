/*
 * Supplies the moves that tweens make other than straight from start to end, and the path they may
 * follow. Each maker in TweenShapes returns a function of start value, end value and progress;
 * Punch, Shake and Along ignore the end value. TweenPath measures its line in short pieces when it
 * is built, so that At can turn a share of the length into a point and the speed stays even.
 * Facing gives the rotation for a direction of travel.
 */
#include "engine/animation/tweens/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>

#include "engine/core/Random.h"

namespace Engine {
namespace {

// The constructor lays out `_lengths` by this number and TweenPath::At divides by it to find the
// segment again. More samples measure a curve more closely.
constexpr int SamplesPerSegment = 16;

glm::dvec4 Widen(Vector3 vector) {
    // The fourth component is 0, so adding a widened offset leaves that of the start as it was.
    return {vector, 0};
}

/// Clamped to 0..1; 0 for what is not a number.
double ClampShare(double share) {
    return share > 1 ? 1 : share > 0 ? share : 0;
}

/// A number from -1 to 1 that the seed and the place alone decide, spread evenly.
float Scattered(std::uint64_t seed, std::uint64_t place) {
    // Unsigned arithmetic wraps round, so any seed and place will do.
    std::uint64_t bits = seed + place * 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    constexpr double Unit = 0x1p-53;
    // The shift leaves 53 bits, which a double holds exactly. Scaled by `Unit` they lie from 0 to
    // just below 1, and then from -1 to just below 1 before the cast to float.
    return static_cast<float>(static_cast<double>(bits >> 11) * Unit * 2 - 1);
}

}  // namespace

std::span<const EnumEntry> EnumEntries(RotateMode) {
    using enum RotateMode;
    static constexpr EnumEntry Entries[] = {{"Fast", Fast},
                                            {"FastBeyond360", FastBeyond360},
                                            {"WorldAxisAdd", WorldAxisAdd},
                                            {"LocalAxisAdd", LocalAxisAdd}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(PathType) {
    using enum PathType;
    static constexpr EnumEntry Entries[] = {{"Linear", Linear}, {"CatmullRom", CatmullRom}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(PathMode) {
    using enum PathMode;
    static constexpr EnumEntry Entries[] = {
        {"Ignore", Ignore}, {"Full3D", Full3D}, {"TopDown2D", TopDown2D}, {"Sideways2D", Sideways2D}};
    return Entries;
}

TweenPath::TweenPath(std::vector<Vector3> points, PathType type) : _points(std::move(points)), _type(type) {
    // At least one point is needed for `front()` here and in At.
    if (_points.empty()) _points.emplace_back();
    // The leading 0 makes the index of a length the number of samples before it: three points give
    // 33 lengths, from 0 to 32.
    _lengths.push_back(0);
    Vector3 last = _points.front();
    for (size_t segment = 0; segment + 1 < _points.size(); ++segment) {
        for (int sample = 1; sample <= SamplesPerSegment; ++sample) {
            const Vector3 point = OnSegment(segment, static_cast<double>(sample) / SamplesPerSegment);
            _lengths.push_back(_lengths.back() + glm::distance(last, point));
            last = point;
        }
    }
}

Vector3 TweenPath::At(double share) const {
    // Without any length there would be no piece to divide by.
    if (_points.size() == 1 || GetLength() <= 0) return _points.front();
    const double distance = std::clamp(share, 0.0, 1.0) * GetLength();
    // Finds the first length strictly greater than the distance, so the piece before it is never
    // empty, even where points coincide. At the full length there is none, which gives the last
    // point.
    const auto after = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
    if (after == _lengths.end()) return _points.back();
    const size_t sample = static_cast<size_t>(after - _lengths.begin()) - 1;
    const double within = (distance - _lengths[sample]) / (*after - _lengths[sample]);
    // Sample 20 with half a piece to go on is segment 1 at (4 + 0.5) / 16, or 0.28125.
    const double t = (static_cast<double>(sample % SamplesPerSegment) + within) / SamplesPerSegment;
    return OnSegment(sample / SamplesPerSegment, t);
}

Vector3 TweenPath::OnSegment(size_t segment, double t) const {
    const Vector3 from = _points[segment], to = _points[segment + 1];
    const auto along = static_cast<float>(t);
    if (_type == PathType::Linear) return glm::mix(from, to, along);
    // The points beyond the ends mirror their neighbours, so that the curve leaves and reaches them straight.
    const Vector3 before = segment > 0 ? _points[segment - 1] : from * 2.0f - to;
    const Vector3 after = segment + 2 < _points.size() ? _points[segment + 2] : to * 2.0f - from;
    const float t2 = along * along, t3 = t2 * along;
    // Gives `from` at 0 and `to` at 1, so neighbouring segments meet in their shared point.
    return 0.5f * (2.0f * from + (to - before) * along + (2.0f * before - 5.0f * from + 4.0f * to - after) * t2 +
                   (3.0f * from - before - 3.0f * to + after) * t3);
}

Tweener::Shape TweenShapes::Punch(Vector3 punch, int vibrato, float elasticity) {
    const double swings = std::max(vibrato, 1);
    const double back = std::clamp(elasticity, 0.0f, 1.0f);
    return [=](const glm::dvec4& start, const glm::dvec4&, double progress) {
        // Each swing is half a wave, and every second one is negative. With `vibrato` 4 and
        // `elasticity` 0.5, progress 0.375 is 1.5 swings: the sine is -1, halved to -0.5, and
        // faded by 0.625 to -0.3125 of `punch`.
        double swing = std::sin(progress * swings * std::numbers::pi);
        if (std::fmod(progress * swings, 2.0) >= 1) swing *= back;
        return start + Widen(punch) * swing * (1 - progress);
    };
}

Tweener::Shape TweenShapes::Shake(Vector3 strength, int vibrato, float randomness) {
    // Held in 64 bits, so that `count + 1` cannot overflow for the largest `vibrato`.
    const std::int64_t count = std::max(vibrato, 1);
    const float drawn = Clamp01(randomness);
    // Drawn once, when the shape is made, so that showing the same progress again gives the same
    // offset.
    const auto seed = static_cast<std::uint64_t>(Random::Integer(0, std::numeric_limits<int>::max()));
    // The offset at each point in turn; the start stands before the first and after the last.
    const auto offsetAt = [=](std::int64_t point) {
        if (point < 1 || point > count) return glm::dvec4();
        // Three places to a point, so no two axes or points share a number: point 1 has 3, 4 and
        // 5, point 2 has 6, 7 and 8.
        const auto place = static_cast<std::uint64_t>(point) * 3;
        const Vector3 random(Scattered(seed, place), Scattered(seed, place + 1), Scattered(seed, place + 2));
        const float side = point % 2 == 1 ? 1.0f : -1.0f;
        return Widen(strength * glm::mix(Vector3(side), random, drawn));
    };
    return [=](const glm::dvec4& start, const glm::dvec4&, double progress) {
        // `count` points make `count + 1` stretches. With 3 points, progress 0.3 is place 1.2: a
        // fifth of the way from point 1 to point 2, faded by 0.7.
        const double place = ClampShare(progress) * static_cast<double>(count + 1);
        // At progress 1 this stays on the last point, and the mix then goes wholly to the zero
        // offset after it.
        const auto before = std::min(static_cast<std::int64_t>(place), count);
        const glm::dvec4 offset = glm::mix(offsetAt(before), offsetAt(before + 1), place - static_cast<double>(before));
        return start + offset * (1 - progress);
    };
}

Tweener::Shape TweenShapes::Jump(float power, int count) {
    const double hops = std::max(count, 1);
    return [=](const glm::dvec4& start, const glm::dvec4& end, double progress) {
        glm::dvec4 value = start + (end - start) * progress;
        // The absolute value turns each half wave into a hop upward. With `power` 2 and two hops,
        // progress 0.25 is the top of the first, 2 above the line.
        value.y += power * std::abs(std::sin(progress * hops * std::numbers::pi));
        return value;
    };
}

Tweener::Shape TweenShapes::Along(std::vector<Vector3> waypoints, PathType type) {
    // Made once the start is known, which is when the tween first shows a value.
    auto path = std::make_shared<std::optional<TweenPath>>();
    return [=, waypoints = std::move(waypoints)](const glm::dvec4& start, const glm::dvec4&, double progress) {
        if (!*path) {
            std::vector<Vector3> points{Vector3(start)};
            points.insert(points.end(), waypoints.begin(), waypoints.end());
            path->emplace(std::move(points), type);
        }
        return Widen((*path)->At(progress));
    };
}

Rotation TweenShapes::Facing(Vector3 way, PathMode mode, Rotation current) {
    if (mode == PathMode::TopDown2D) way.y = 0;
    if (mode == PathMode::Sideways2D) way.z = 0;
    // Measured after flattening, so a way straight up seen from above keeps the current rotation,
    // and the normalizing below never divides by zero.
    if (mode == PathMode::Ignore || glm::length(way) < 1e-6f) return current;
    // The angle is measured from the x axis, so a way straight up gives 90 degrees about z.
    if (mode == PathMode::Sideways2D) return FromAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
    return LookRotation(glm::normalize(way));
}

}  // namespace Engine
