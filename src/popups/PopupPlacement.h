#pragma once

#include <string_view>

#include "framework/Prelude.h"

namespace Engine {
class UiRect;
}

namespace Tovarin::Qor::UI {

/// Where the tooltip and the menu go: beside their target, on the side that their direction names, or for "Auto" on
/// the side toward the middle of the screen. Along the other axis the panel is centred on the target as far as the
/// screen allows.
class PopupPlacement {
public:
    /// The side that "Auto" comes to for a panel whose centre, kept inside the screen, is `centre`.
    static std::string_view ChooseSide(Vector2 centre, Vector2 screenSize);

    /// Sets the panel's anchors, pivot and place at its present size. Any direction but the four sides and "Auto" is
    /// the top.
    static void PlaceBeside(Engine::UiRect& panel, const Engine::UiRect& target, std::string_view direction);
};

}  // namespace Tovarin::Qor::UI
