#pragma once

namespace Halvane {

/// The names of events that UI controls raise on themselves.
struct UIEvent {
    /// Enter was pressed in a rich-text input field.
    static constexpr char OnSubmit[] = "OnSubmit";
};

}  // namespace Halvane
