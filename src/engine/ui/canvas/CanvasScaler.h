#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// Chooses the scale of the root canvas on its object.
class CanvasScaler final : public UiBehaviour {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    /// How the two sides count when the screen's shape is not the reference's.
    enum class Fit {
        /// By `match`: 0 keeps the reference's width, 1 its height.
        Match,
        /// The whole reference fits on the screen.
        Expand,
        /// The reference covers the whole screen.
        Shrink
    };

    float GetScaleFor(Vector2 screenSize) const;
    void ListFields(FieldList& fields) override;

    Mode mode = Mode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{1280, 720};
    Fit fit = Fit::Match;
    float match = 0;

private:
    std::vector<const Type*> GetRequiredComponents() const override;
};

std::span<const EnumEntry> EnumEntries(CanvasScaler::Mode);
std::span<const EnumEntry> EnumEntries(CanvasScaler::Fit);

}  // namespace Engine
