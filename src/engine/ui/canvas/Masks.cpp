/*
 * Mask and RectMask do no masking themselves: while enabled, each puts itself in the parts of its
 * rectangle, where CanvasWalk finds it and covers what lies below.
 */
#include "engine/ui/canvas/Masks.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<Mask, RectMask> MaskRegistration;

}  // namespace

void Mask::ListFields(FieldList& fields) {
    UiBehaviour::ListFields(fields);
    fields.Add("showGraphic", showGraphic);
}

void Mask::OnEnable() {
    GetUiRect().parts.mask = this;
}

void Mask::OnDisable() {
    GetUiRect().parts.mask = nullptr;
}

void RectMask::OnEnable() {
    GetUiRect().parts.rectMask = this;
}

void RectMask::OnDisable() {
    GetUiRect().parts.rectMask = nullptr;
}

}  // namespace Engine
