#pragma once

#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::UI {

/// Widens or heightens its canvas scaler's reference resolution, once, on a screen whose shape lies outside the band
/// that the UI was laid out for, so that the UI fits and is not cut off.
class UICanvasScaler : public BaseMono {
public:
    void ListFields(FieldList& fields) override;

    // Width to height.
    float minAspectRatio = 1.3333f;
    float maxAspectRatio = 1.7777f;

protected:
    void Start() override;
};

}  // namespace Tovarin::Qor::UI
