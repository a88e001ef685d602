#pragma once

#include <vector>

#include "engine/animation/tweens/Tweener.h"

namespace Engine {

/// How a rotation tween turns: each angle the shorter way, each by the whole difference of the numbers, or by adding
/// the angles about the world's axes or about its own.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
std::span<const EnumEntry> EnumEntries(RotateMode);

/// The line through a path's points: straight from each to the next, or a smooth curve through all of them.
enum class PathType { Linear, CatmullRom };
std::span<const EnumEntry> EnumEntries(PathType);

/// Which way an object on a path turns to face where it goes: not at all, freely, about the up axis only (seen from
/// above), or about the forward axis only, its right side leading (seen from the side).
enum class PathMode { Ignore, Full3D, TopDown2D, Sideways2D };
std::span<const EnumEntry> EnumEntries(PathMode);

/// A path through points, walked by the share of its length.
class TweenPath {
public:
    TweenPath(std::vector<Vector3> points, PathType type);

    Vector3 At(double share) const;
    double GetLength() const { return _lengths.empty() ? 0 : _lengths.back(); }

private:
    /// The curve between point `segment` and the next, at `t` from 0 to 1.
    Vector3 OnSegment(size_t segment, double t) const;

    std::vector<Vector3> _points;
    PathType _type;
    /// The length up to each sample, `SamplesPerSegment` to a segment.
    std::vector<double> _lengths;
};

/// The moves of tweens that do not run in a straight line from the start to the end value.
class TweenShapes {
public:
    /// Swings from the start toward `punch` and back past the start, `vibrato` times over the tween, each swing
    /// smaller, and comes to rest at the start. `elasticity` from 0 to 1 is how far a swing goes back past it.
    static Tweener::Shape Punch(Vector3 punch, int vibrato, float elasticity);

    /// Jumps about the start up to `strength` on each axis, to `vibrato` points over the tween, less far as it goes,
    /// and comes to rest at the start. `randomness` from 0 to 1 turns a plain back and forth along `strength` into
    /// points at random, which one seed from the game's random numbers decides. A point is worked out when it is
    /// shown, so that any number of them costs what a few do.
    static Tweener::Shape Shake(Vector3 strength, int vibrato, float randomness);

    /// Goes to the end value in `count` hops, each rising `power` above the straight line.
    static Tweener::Shape Jump(float power, int count);

    /// Along the path from the start value through `waypoints`.
    static Tweener::Shape Along(std::vector<Vector3> waypoints, PathType type);

    /// The rotation that faces along `way` as `mode` allows; `current` when it allows none or there is no way.
    static Rotation Facing(Vector3 way, PathMode mode, Rotation current);
};

}  // namespace Engine
