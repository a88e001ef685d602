/*
 * Gives scripts the names World and Local for Space, through an EnumEntries overload chosen by
 * argument type and a unit that registers the enumeration.
 */
#include "bindings/Unit.h"
#include "bindings/engine/Space.h"

namespace Bindings {

std::span<const EnumEntry> EnumEntries(Space) {
    // Static, because the returned span points into this array after the function has ended.
    static constexpr EnumEntry Entries[]{{"World", Space::World}, {"Local", Space::Local}};
    return Entries;
}

BRASCA_UNIT(Engine_SpaceWrap) {
    lua.Enumeration<Space>("Space");
}

}  // namespace Bindings
