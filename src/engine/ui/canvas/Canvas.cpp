/*
 * Finds the canvas around an object and fits root canvases to the screen. A canvas enters its
 * rectangle's parts on creation and the list of canvases on enabling, so a disabled one is still
 * found by the walk upwards and still makes those below it nested.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/core/FieldList.h"
#include "engine/system/display/Screen.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Canvases.h"

namespace Engine {
namespace {

const Registration<Canvas> CanvasRegistration;

}  // namespace

Canvas* Canvas::Around(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->GetParent())
        if (const UiRect* rect = UiRect::Of(above); rect && rect->parts.canvas) return rect->parts.canvas;
    return nullptr;
}

bool Canvas::IsRoot() const {
    const SceneObject* parent = GetSceneObject().GetParent();
    return !parent || !Around(*parent);
}

Canvas& Canvas::GetRoot() {
    return IsRoot() ? *this : Around(*GetSceneObject().GetParent())->GetRoot();
}

void Canvas::FitScreen() {
    if (!IsRoot()) return;
    const Vector2 screen = Screen::GetSize();
    const auto scaler = GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->IsEnabled() ? scaler->GetScaleFor(screen) : 1;

    UiRect& rect = GetUiRect();
    rect.SetScale(Vector3(scale));
    // Puts the lower-left corner on the world's origin: on a 1920 by 1080 screen a centred pivot
    // goes to (960, 540).
    rect.SetPosition({screen * rect.GetPivot(), 0});
    // The factor is stored before the resize, whose callbacks may read it, and announced after it,
    // when the size fits too. At scale 2, 1920 pixels become 960 units.
    const bool hasRescaled = Change(_scaleFactor, scale);
    rect.SetSize(screen / scale);
    if (hasRescaled) NotifyScaleChanged(GetSceneObject());
}

void Canvas::ListFields(FieldList& fields) {
    UiBehaviour::ListFields(fields);
    fields.Add("overrideSorting", _isOverrideSorting).Add("sortingOrder", _sortingOrder);
}

void Canvas::OnCreate() {
    GetUiRect().parts.canvas = this;
}

void Canvas::OnEnable() {
    Canvases::Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    Canvases::Remove(*this);
}

void Canvas::OnDestroy() {
    // Clears the entry only if it is still this canvas.
    if (GetUiRect().parts.canvas == this) GetUiRect().parts.canvas = nullptr;
}

}  // namespace Engine
