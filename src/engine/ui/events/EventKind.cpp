/*
 * Pairs the values of EventKind with their names, for code that handles enumerations by their
 * entries.
 */
#include "engine/ui/events/EventKind.h"

namespace Engine {

// The parameter has no name because only its type matters: it selects this overload among those
// for other enumerations.
std::span<const EnumEntry> EnumEntries(EventKind) {
    using enum EventKind;
    // The returned span does not own the entries, so they must be static to outlive the call. A
    // new kind needs a line here as well as in the enumeration.
    static constexpr EnumEntry Entries[] = {{"PointerEnter", PointerEnter},
                                            {"PointerExit", PointerExit},
                                            {"PointerDown", PointerDown},
                                            {"PointerUp", PointerUp},
                                            {"PointerClick", PointerClick},
                                            {"Drag", Drag},
                                            {"Drop", Drop},
                                            {"Scroll", Scroll},
                                            {"WhileSelected", WhileSelected},
                                            {"Select", Select},
                                            {"Deselect", Deselect},
                                            {"Navigate", Navigate},
                                            {"PrepareDrag", PrepareDrag},
                                            {"BeginDrag", BeginDrag},
                                            {"EndDrag", EndDrag},
                                            {"Submit", Submit},
                                            {"Cancel", Cancel}};
    return Entries;
}

}  // namespace Engine
