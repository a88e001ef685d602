#pragma once

#include "framework/Prelude.h"

namespace Halvane {

enum class ViewState {
    /// No state has been applied yet.
    None,
    Show,
    /// The view stays, inactive.
    Hide,
    /// The view is given back to the pool, or destroyed.
    Close
};
std::span<const EnumEntry> EnumEntries(ViewState);

/// A layer's number is its canvas's sorting order. Any other number gets a canvas too.
struct ViewLayer {
    static constexpr int Stage = 0;
    static constexpr int UIBase = 1;
    static constexpr int Popup = 2;
    static constexpr int Top = 3;
    static constexpr int Drag = 9;
};

}  // namespace Halvane
