/*
 * Computes the scale of a canvas for a given screen size, either a fixed factor or one taken from
 * how the screen compares with a reference resolution.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/core/FieldList.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {
namespace {

const Registration<CanvasScaler> CanvasScalerRegistration;

// Matching takes a weighted geometric mean, so that opposite deviations cancel: scales of 2 and
// 0.5 with a match of 0.5 give 1. For 1.5 and 1, Expand takes 1 and Shrink 1.5.
float Combine(Vector2 scales, CanvasScaler::Fit fit, float match) {
    switch (fit) {
        case CanvasScaler::Fit::Expand: return std::min(scales.x, scales.y);
        case CanvasScaler::Fit::Shrink: return std::max(scales.x, scales.y);
        default: return std::pow(scales.x, 1 - match) * std::pow(scales.y, match);
    }
}

}  // namespace

std::span<const EnumEntry> EnumEntries(CanvasScaler::Mode) {
    using enum CanvasScaler::Mode;
    static constexpr EnumEntry Entries[] = {{"ConstantPixelSize", ConstantPixelSize},
                                            {"ScaleWithScreenSize", ScaleWithScreenSize}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(CanvasScaler::Fit) {
    using enum CanvasScaler::Fit;
    static constexpr EnumEntry Entries[] = {{"Match", Match}, {"Expand", Expand}, {"Shrink", Shrink}};
    return Entries;
}

float CanvasScaler::GetScaleFor(Vector2 screenSize) const {
    const bool isConstant = mode == Mode::ConstantPixelSize;
    const float scale = isConstant ? scaleFactor : Combine(screenSize / referenceResolution, fit, Clamp01(match));
    // A zero side in the reference or a bad factor can yield zero, infinity or NaN here; a scale
    // of 1 stands in for these.
    return scale > 0 && std::isnormal(scale) ? scale : 1;
}

void CanvasScaler::ListFields(FieldList& fields) {
    UiBehaviour::ListFields(fields);
    fields.Add("mode", mode).Add("scaleFactor", scaleFactor).Add("referenceResolution", referenceResolution);
    fields.Add("fit", fit).Add("match", match);
}

std::vector<const Type*> CanvasScaler::GetRequiredComponents() const {
    return {&TypeOf<Canvas>()};
}

}  // namespace Engine
