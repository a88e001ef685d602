/*
 * Holds fixed size wishes for one object and marks its layout dirty when they change. Each setter
 * does so only if Change reports a difference, so setting the same value again costs no rebuild;
 * the component's wishes reach Layout::Measure at priority 1, above the default 0.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<LayoutElement> LayoutElementRegistration;

}  // namespace

void LayoutElement::SetMinSize(Vector2 size) {
    if (Change(_minSize, size)) SetDirty();
}

void LayoutElement::SetPreferredSize(Vector2 size) {
    if (Change(_preferredSize, size)) SetDirty();
}

void LayoutElement::SetFlexibleSize(Vector2 size) {
    if (Change(_flexibleSize, size)) SetDirty();
}

void LayoutElement::SetIgnoresLayout(bool ignores) {
    if (Change(_ignoresLayout, ignores)) SetDirty();
}

void LayoutElement::ListFields(FieldList& fields) {
    UiBehaviour::ListFields(fields);
    fields.Add("minSize", _minSize).Add("preferredSize", _preferredSize).Add("flexibleSize", _flexibleSize);
    fields.Add("ignoreLayout", _ignoresLayout);
}

void LayoutElement::OnFieldsChanged() {
    SetDirty();
    UiBehaviour::OnFieldsChanged();
}

}  // namespace Engine
