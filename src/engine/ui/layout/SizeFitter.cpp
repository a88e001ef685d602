/*
 * Sets its own rectangle's length, axis by axis, to the least or preferred size that
 * Layout::Measure finds for the object.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<SizeFitter> SizeFitterRegistration;

}  // namespace

std::span<const EnumEntry> EnumEntries(SizeFitter::Fit) {
    using enum SizeFitter::Fit;
    static constexpr EnumEntry Entries[] = {{"None", None}, {"Min", Min}, {"Preferred", Preferred}};
    return Entries;
}

void SizeFitter::ListFields(FieldList& fields) {
    LayoutController::ListFields(fields);
    fields.Add("width", _fits[0]).Add("height", _fits[1]);
}

void SizeFitter::FitSelf(int axis) {
    // With None the length is left as it is, so one axis can be fitted while the other is set
    // elsewhere.
    if (_fits[axis] == Fit::None) return;
    const LayoutSize wish = Layout::Measure(GetUiRect(), axis);
    GetUiRect().SetLength(axis, _fits[axis] == Fit::Min ? wish.min : wish.preferred);
}

}  // namespace Engine
