#pragma once

#include <string>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Maths.h"

namespace Engine {

/// The course of one stored field over time.
struct AnimationCurve {
    void ListFields(FieldList& fields);

    /// Numbers for each time.
    std::size_t GetWidth() const { return times.empty() ? 0 : values.size() / times.size(); }

    /// The first value before the first time and the last after the last. `isRotation` takes the shorter arc between
    /// two rotations of four numbers.
    Vector4 Sample(float time, bool isRotation) const;

    /// From the animated object down; empty for itself.
    std::string path;

    /// A class name; empty for the scene object's own fields.
    std::string component;

    /// A field's name, or one number of it: "position.x", "color.a".
    std::string field;
    std::vector<float> times;
    std::vector<float> values;
    Easing easing = Easing::Linear;
};

/// Calls a listed method on the animated object's components when playback passes a time.
struct AnimationEvent {
    void ListFields(FieldList& fields);

    float time = 0;
    std::string method;
    std::string argument;
};

/// An asset of curves and events.
class AnimationClip final : public EngineObject {
public:
    /// Up to the last key or event.
    float GetLength() const { return _length; }

    void ListFields(FieldList& fields) override;

    /// To be called after changing the fields below. Throws when a curve is malformed.
    void OnFieldsChanged() override;

    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
    bool loops = false;

private:
    float _length = 0;
};

}  // namespace Engine
