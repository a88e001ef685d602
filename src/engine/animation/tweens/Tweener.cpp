/*
 * Moves one value of up to four numbers: reads it through a getter, works out where it stands at a
 * given progress, and writes it through a setter. Begin fixes the start value, which Show and
 * GetChange dereference, so it has to run before either. Release empties the accessors, so Show
 * does nothing once the tween is killed.
 */
#include "engine/animation/tweens/Tweener.h"

#include <utility>

namespace Engine {

Tweener::Tweener(Getter get, Setter set, const TweenValue& end, float duration)
    : Tween(Easing::OutQuad),
      _get(std::move(get)),
      _set(std::move(set)),
      _end(end.numbers),
      _duration(duration > 0 ? duration : 0) {}

Tweener& Tweener::SetRelative(bool isRelative) {
    _isRelative = isRelative;
    return *this;
}

Tweener& Tweener::SetSnapping(bool isSnapping) {
    _isSnapping = isSnapping;
    return *this;
}

Tweener& Tweener::SetShortestTurn(bool isShortestTurn) {
    _isShortestTurn = isShortestTurn;
    return *this;
}

Tweener& Tweener::SetBlendable() {
    if (IsKilled()) return *this;
    _start = Getter(_get)().numbers;
    _isBlendable = true;
    return *this;
}

Tweener& Tweener::Reverse() {
    if (IsKilled()) return *this;
    Begin();
    // Both operands are read before _start is assigned. With start 2 and a relative end of 5, the
    // end becomes 2 and the start 5 + 2 = 7.
    _start = std::exchange(_end, *_start) + (_isRelative ? *_start : glm::dvec4());
    _isRelative = false;
    Show(0, 0);
    return *this;
}

Tweener& Tweener::SetShape(Shape shape) {
    _shape = std::move(shape);
    return *this;
}

Tweener& Tweener::SetStartValue(const TweenValue& start) {
    _start = start.numbers;
    return *this;
}

Tweener& Tweener::SetEndValue(const TweenValue& end) {
    _end = end.numbers;
    return *this;
}

// The accessors are called through copies: a script's may kill the tween, which drops them.
void Tweener::Begin() {
    if (!_start) _start = Getter(_get)().numbers;
}

void Tweener::Show(double progress, int laps) {
    if (IsKilled()) return;
    // Landing on _end itself avoids rounding error, and lets a shortest turn from 350 to 10 finish
    // at 10 and not at 370.
    const bool isAtEnd = progress == 1 && laps == 0 && !_isRelative;
    const glm::dvec4 change = GetChange();
    glm::dvec4 value = isAtEnd ? _end : *_start + change * (progress + laps);
    if (_shape) value = _shape(*_start, *_start + change, progress) + change * static_cast<double>(laps);
    const Setter set = _set;
    if (_isBlendable) {
        const glm::dvec4 before = std::exchange(_shown, value).value_or(*_start);
        // Adds just the change since the last step: shown 3, now 5 and a live value of 10 give 12.
        value += Getter(_get)().numbers - before;
    }
    set(_isSnapping ? glm::round(value) : value);
}

void Tweener::Release() {
    _get = nullptr;
    _set = nullptr;
    _shape = nullptr;
}

glm::dvec4 Tweener::GetChange() const {
    if (_isRelative) return _end;
    if (!_isShortestTurn) return _end - *_start;
    const Vector3 from(*_start), to(_end);
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z), 0};
}

}  // namespace Engine
