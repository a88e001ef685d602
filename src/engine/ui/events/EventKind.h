#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/core/Enumeration.h"

namespace Engine {

/// What the event system tells objects. Scripts rely on the numbers.
enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    /// Once a frame, to the selected object.
    WhileSelected,
    Select,
    Deselect,
    /// An arrow key.
    Navigate,
    /// A press that may become a drag.
    PrepareDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel
};

std::span<const EnumEntry> EnumEntries(EventKind);

inline bool IsOneOf(EventKind kind, std::initializer_list<EventKind> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace Engine
