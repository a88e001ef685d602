#pragma once

#include "framework/singletons/Manager.h"
#include "popups/TooltipItem.h"

namespace Tovarin::Qor {

/// Gives UI elements tooltips that open when they are pressed.
class TooltipManager : public Manager<TooltipManager> {
public:
    static constexpr float DefaultWidth = 800;

    /// Takes the place of the target's pointer-down and pointer-up listeners. An empty touch type is "Touch"; "Hold"
    /// closes the tooltip when the press ends, where the target hears that.
    void Register(const Ref<Object>& target, const std::string& message, const std::string& touchType = TouchType::Hold,
                  float width = DefaultWidth, const std::string& direction = Direction::Auto);

    /// Removes every pointer-down and pointer-up listener of the target.
    void Remove(const Ref<Object>& target);

    /// Opens the tooltip, or fills the open one anew.
    static void OnTooltipTouch(const TooltipItem& tooltipItem);
    void Close();
};

}  // namespace Tovarin::Qor
