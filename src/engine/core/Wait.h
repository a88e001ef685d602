#pragma once

#include <functional>
#include <type_traits>

namespace Engine {

/// The moments of a frame at which routines are resumed.
enum class Beat { FixedStep, Frame, EndOfFrame };

/// What a routine waits for: the next such beat at which a condition holds.
class Wait {
public:
    explicit Wait(Beat beat = Beat::Frame, std::function<bool()> condition = {})
        : _beat(beat), _condition(std::move(condition)) {}

    bool IsOver(Beat beat) const { return beat == _beat && (!_condition || _condition()); }

private:
    Beat _beat;
    std::function<bool()> _condition;
};

Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();

/// Of game time, and at least until the next frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);

/// Asks once a frame. The condition captures by reference: the routine's locals outlive the wait.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "GCC 12 destroys what a lambda captures twice when it is written inside a co_await");
    return Wait(Beat::Frame, condition);
}

}  // namespace Engine
