/*
 * Works out on which side of a target a panel belongs and puts it there, in screen coordinates
 * with y growing upward.
 */
#include "popups/PopupPlacement.h"

#include <cmath>

#include "engine/system/display/Screen.h"
#include "engine/ui/UiRect.h"
#include "services/constants/Direction.h"

namespace Tovarin::Qor::UI {

// The larger offset from the middle decides, and the panel goes the opposite way. On a 1920 by
// 1080 screen a centre of (1500, 600) is off by (540, 60), which gives Left. Equal offsets count
// as vertical, so the exact middle gives Bottom.
std::string_view PopupPlacement::ChooseSide(Vector2 centre, Vector2 screenSize) {
    const Vector2 offset = centre - screenSize * 0.5f;
    if (std::abs(offset.x) > std::abs(offset.y)) return offset.x > 0 ? Direction::Left : Direction::Right;
    return offset.y < 0 ? Direction::Top : Direction::Bottom;
}

// The target's bounds and the panel's size are measured on the screen, so that a scaled UI root keeps the panel inside
// it as well.
void PopupPlacement::PlaceBeside(Engine::UiRect& panel, const Engine::UiRect& target, std::string_view direction) {
    const Vector2 screen(Engine::Screen::GetSize());
    const Engine::Rect bounds = target.GetScreenBounds();
    const Vector2 size = panel.GetSize();
    const Vector2 half = size * Vector2(panel.GetScale()) * 0.5f;
    // With a screen 1000 wide and a panel 400 wide on it, a target centred at 950 gives 800. For a
    // panel larger than the screen the outer max wins, which keeps its lower left edge at zero.
    const Vector2 centre = glm::max(half, glm::min(screen - half, bounds.Center()));

    const std::string_view side = direction == Direction::Auto ? ChooseSide(centre, screen) : direction;
    Vector2 pivot{0.5f, 0}, place{centre.x, bounds.Max().y};
    if (side == Direction::Left) {
        pivot = {1, 0.5f}, place = {bounds.x, centre.y};
    } else if (side == Direction::Right) {
        pivot = {0, 0.5f}, place = {bounds.Max().x, centre.y};
    } else if (side == Direction::Bottom) {
        pivot = {0.5f, 1}, place = {centre.x, bounds.y};
    }
    panel.SetAnchorMin(pivot);
    panel.SetAnchorMax(pivot);
    panel.SetPivot(pivot);
    // The size was read before the anchors moved and is set again after them, so that the panel
    // keeps it. The position refers to the pivot and so comes last.
    panel.SetSize(size);
    panel.SetPosition({place, 0});
}

}  // namespace Tovarin::Qor::UI
