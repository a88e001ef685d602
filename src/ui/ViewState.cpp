/*
 * Names the four view states; the table is static, so the span outlives the call.
 */
#include "ui/ViewState.h"

namespace Halvane {

std::span<const EnumEntry> EnumEntries(ViewState) {
    using enum ViewState;
    static constexpr EnumEntry Entries[] = {{"None", None}, {"Show", Show}, {"Hide", Hide}, {"Close", Close}};
    return Entries;
}

}  // namespace Halvane
