#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// Shows what is below its object only where the object's own graphic is opaque, and lets it be touched only inside the
/// object's rectangle.
class Mask final : public UiBehaviour {
public:
    void ListFields(FieldList& fields) override;

    bool showGraphic = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Clips what is below its object to the object's upright rectangle. It needs no graphic, and costs less than a `Mask`.
class RectMask final : public UiBehaviour {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
