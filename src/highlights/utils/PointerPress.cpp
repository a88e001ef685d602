/*
 * Reads touches first and falls back on the mouse only when no touch is listed. `Follow` asks for
 * the press, tests the interface once as the press begins, and takes the axes only while
 * `IsMoving` holds.
 */
#include "highlights/utils/PointerPress.h"

#include <algorithm>

#include "engine/system/input/Input.h"
#include "engine/ui/events/RayCaster.h"

namespace Tovarin::Qor::Highlights::Utils {

using Engine::Input, Engine::MouseButton;

bool PointerPress::IsPressed() {
    // A finger that lifted in this frame is still listed, but no longer on the screen.
    const auto touches = Input::GetTouches();
    const auto down = std::ranges::count_if(
        touches, [](const Engine::Touch& touch) { return touch.phase != Engine::TouchPhase::Ended; });
    // A second finger ends the press. Requiring an empty list keeps the mouse out of the frame in
    // which the last finger lifts.
    return down == 1 || (touches.empty() && Input::IsHeld(MouseButton::Primary));
}

bool PointerPress::IsPointerOverGameObject() {
    const auto touches = Input::GetTouches();
    return Engine::RayCaster::Cast(touches.empty() ? Input::GetMousePosition() : touches.front().position) != nullptr;
}

bool PointerPress::IsMoving() {
    const auto touches = Input::GetTouches();
    // A held button is enough, even with the mouse at rest.
    if (touches.empty()) return Input::IsHeld(MouseButton::Primary);
    return touches.front().phase == Engine::TouchPhase::Moved;
}

Engine::Vector2 PointerPress::GetAxes() {
    return {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")};
}

}  // namespace Tovarin::Qor::Highlights::Utils
