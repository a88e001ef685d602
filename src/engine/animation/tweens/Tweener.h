#pragma once

#include <functional>
#include <optional>

#include "engine/animation/tweens/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/Rect.h"

namespace Engine {

/// Any tweened value, as up to four numbers.
class TweenValue {
public:
    TweenValue(double number = 0) : numbers(number, 0, 0, 0) {}
    TweenValue(const Vector2& vector) : numbers(vector, 0, 0) {}
    TweenValue(const Vector3& vector) : numbers(vector, 0) {}
    TweenValue(const Vector4& vector) : numbers(vector) {}
    TweenValue(const glm::dvec4& numbers) : numbers(numbers) {}
    TweenValue(Color color) : numbers(color.r, color.g, color.b, color.a) {}
    TweenValue(Rect rect) : numbers(rect.x, rect.y, rect.width, rect.height) {}

    template <class T>
    T To() const {
        if constexpr (std::is_integral_v<T>) {
            return Truncate<T>(std::round(numbers.x));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(numbers.x);
        } else if constexpr (std::is_aggregate_v<T>) {
            const Vector4 parts(numbers);
            return {parts.x, parts.y, parts.z, parts.w};
        } else {
            return T(numbers);
        }
    }

    glm::dvec4 numbers;
};

/// A tween of one value, from what it is when the tween starts to an end value. Eases out quadratically unless told
/// otherwise.
class Tweener final : public Tween {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    /// Where the value stands at the eased share `progress` of the way from `start` to `end`.
    using Shape = std::function<glm::dvec4(const glm::dvec4& start, const glm::dvec4& end, double progress)>;

    Tweener(Getter get, Setter set, const TweenValue& end, float duration);

    /// The end value is an amount to add to the start value.
    Tweener& SetRelative(bool isRelative = true);

    /// Every value is rounded to whole numbers.
    Tweener& SetSnapping(bool isSnapping = true);

    /// The value is a set of angles, and each turns the shorter way round.
    Tweener& SetShortestTurn(bool isShortestTurn = true);

    /// Adds its change to the value as it stands at each step, so that blendable tweens of one value add up instead
    /// of each setting it. The change is the end value less the value at this call.
    Tweener& SetBlendable();

    /// Runs from the end value to the present one instead, and shows the end value at once.
    Tweener& Reverse();

    /// Takes another way than the straight line, as a punch, a shake, a jump or a path does.
    Tweener& SetShape(Shape shape);

    Tweener& SetStartValue(const TweenValue& start);
    Tweener& SetEndValue(const TweenValue& end);

    double GetDuration() const override { return _duration; }

private:
    void Begin() override;
    void Show(double progress, int laps) override;
    void Release() override;

    glm::dvec4 GetChange() const;

    Getter _get;
    Setter _set;
    Shape _shape;
    std::optional<glm::dvec4> _start;

    /// Of a blendable tween: what it had made of the value at its last step.
    std::optional<glm::dvec4> _shown;
    glm::dvec4 _end;
    float _duration;
    bool _isRelative = false;
    bool _isSnapping = false;
    bool _isShortestTurn = false;
    bool _isBlendable = false;
};

}  // namespace Engine
