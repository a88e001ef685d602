/*
 * Compares the screen's width-to-height ratio with the two limits at start, and stretches one side
 * of the reference resolution in a scaler that scales with the screen size.
 */
#include "widgets/UICanvasScaler.h"

#include "engine/core/FieldList.h"
#include "engine/system/display/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<UICanvasScaler> UICanvasScalerRegistration;

}  // namespace

void UICanvasScaler::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("minAspectRatio", minAspectRatio).Add("maxAspectRatio", maxAspectRatio);
}

void UICanvasScaler::Start() {
    BaseMono::Start();
    const auto scaler = GetSceneObject().RequireComponent<Engine::CanvasScaler>();
    if (scaler->mode != Engine::CanvasScaler::Mode::ScaleWithScreenSize) return;

    const Vector2 screen = Engine::Screen::GetSize();
    const float aspect = screen.x / screen.y;
    Vector2& reference = scaler->referenceResolution;
    if (aspect > maxAspectRatio) {
        // With a limit of 1.7777, a 2400 by 1080 screen has an aspect of 2.2222, so a reference
        // width of 1920 becomes about 2400.
        reference.x = aspect * (reference.x / maxAspectRatio);
    } else if (aspect < minAspectRatio) {
        reference.y = minAspectRatio * (reference.y / aspect);
    }
}

}  // namespace Tovarin::Qor::UI
