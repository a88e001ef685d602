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
    /// For each curve of a clip, the index of its channel, or -1 when the tree lacks the field.
    using Binding = std::vector<int>;

    /// Logs a warning for each curve that names nothing.
    Binding Bind(const AnimationClip& clip, SceneObject& root);

    /// Takes the fields' present values as what the next samples are blended with.
    void Hold();

    /// Replaces the held values with those of a clip that is fading out.
    void SampleHeld(const AnimationClip& clip, const Binding& binding, float time);

    /// `weight` is the clip's share against the held values.
    void Sample(const AnimationClip& clip, const Binding& binding, float time, float weight = 1);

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
        Vector4 value;
        bool isSampled = false;
    };

    int FindChannel(const AnimationCurve& curve, SceneObject& root);

    std::vector<Channel> _channels;
    std::vector<Ref<EngineObject>> _changed;
};

}  // namespace Engine
