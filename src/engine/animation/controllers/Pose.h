#pragma once

#include <span>
#include <vector>

#include "engine/animation/controllers/AnimationClip.h"
#include "engine/core/FieldList.h"

namespace Engine {

class SceneObject;

/// The fields of one tree that clips animate, and the values they are to get. Once its clips are bound, sampling and
/// writing allocate nothing.
class Pose {
public:
    /// How a clip's curves reach the tree's fields.
    struct Binding {
        /// For each curve, the index of its channel, or -1 when the tree lacks the field.
        std::vector<int> channels;

        /// Empty unless mirrored: for each curve, what its numbers are multiplied by.
        std::vector<Vector4> signs;
    };

    /// Logs a warning for each curve that names nothing. Mirrored, the clip plays reflected left to right: a curve of a
    /// bone whose name says left or right ("LeftArm", "arm.L", "arm_L") moves the bone of the other side where there is
    /// one, and the positions and rotations of everything below the root are reflected across the root's YZ plane.
    /// That holds for bones that stand as their mirror images do when at rest.
    Binding Bind(const AnimationClip& clip, SceneObject& root, bool isMirrored = false);

    /// The path with each name's side swapped.
    static std::string MirrorPath(std::string_view path);

    /// Blends a clip over what was sampled before it in this step, or else over the values that the fields had when
    /// they were bound.
    void SampleOver(const AnimationClip& clip, const Binding& binding, float time, float weight);

    /// Takes the fields' present values as what the next samples are blended with.
    void Hold();

    /// Replaces the held values with those of a clip that is fading out.
    void SampleHeld(const AnimationClip& clip, const Binding& binding, float time);

    /// `weight` is the clip's share against the held values.
    void Sample(const AnimationClip& clip, const Binding& binding, float time, float weight = 1);

    /// Takes what was sampled as what the next samples blend with, so that clips can be blended one after another.
    void Settle();

    /// Adds `weight` times the clip's change since its start to what was sampled, or else to the present values.
    void SampleAdded(const AnimationClip& clip, const Binding& binding, float time, float weight);

    std::size_t GetChannelCount() const { return _channels.size(); }

    /// Appends the fields' present values, one for each channel.
    void Capture(std::vector<Vector4>& into) const;

    /// Takes `share` of the way from one capture to another as what is to be written.
    void SampleCaptured(std::span<const Vector4> from, std::span<const Vector4> to, float share);

    /// Writes what was sampled, and tells the objects whose fields changed by it.
    void Write();

private:
    struct Channel {
        Vector4 Read() const;
        void Write(const Vector4& numbers) const;
        Vector4 Sample(const AnimationCurve& curve, float time) const;
        bool IsRotation() const { return std::holds_alternative<Rotation*>(slot); }

        Weak<EngineObject> owner;
        Slot slot;
        Vector4 held;

        /// As it was when first bound, for a layer to blend over when nothing below it is sampled.
        Vector4 rest;
        Vector4 value;
        bool isSampled = false;
    };

    int FindChannel(const AnimationCurve& curve, std::string_view path, SceneObject& root);

    std::vector<Channel> _channels;
    std::vector<Ref<EngineObject>> _changed;
};

}  // namespace Engine
