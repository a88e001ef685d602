/*
 * Collects changes to a graphic and applies them in one rebuild. Setters mark what changed, and
 * `Queue` hands the graphic to `Canvases` once, however many changes follow. `Rebuild` then
 * refreshes the material each time, but the mesh only when the vertices are dirty. A disabled
 * graphic is not queued; `OnEnable` marks everything dirty to catch up.
 */
#include "engine/ui/graphics/Graphic.h"

#include <utility>

#include "engine/animation/tweens/Tweens.h"
#include "engine/core/FieldList.h"
#include "engine/system/display/Screen.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

const Registration<Graphic, MaskableGraphic> GraphicRegistration;

}  // namespace

void Graphic::SetColor(Color color) {
    if (Change(_color, color)) SetVerticesDirty();
}

void Graphic::SetMaterial(const Ref<Material>& material) {
    if (Change(_material, material)) SetMaterialDirty();
}

CanvasRenderer& Graphic::GetRenderer() const {
    // Found or added on first use, and again if the stored one has been destroyed.
    if (!Alive(_renderer)) _renderer = GetSceneObject().GetOrAddComponent<CanvasRenderer>();
    return *_renderer;
}

void Graphic::SetVerticesDirty() {
    _hasDirtyVertices = true;
    Queue();
}

void Graphic::SetMaterialDirty() {
    Queue();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::MarkDirty(GetUiRect());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::UpdateMaterial() {
    GetRenderer().texture = GetMainTexture();
    GetRenderer().material = _material;
}

void Graphic::CrossFadeColor(Color tint, float duration) {
    // The old fade has to stop first, or it would go on writing the tint against the new one. An
    // immediate change sets the tint here and then leaves at the comparison below, without a
    // tween.
    if (const Ref<Tween> running = _crossFade.lock()) running->Kill();
    if (!(duration > 0) || !IsActiveAndEnabled()) GetRenderer().tint = tint;
    if (GetRenderer().tint == tint) return;

    const auto set = [](CanvasRenderer& renderer, Color color) { renderer.tint = color; };
    const auto tween = Tweens::Of(GetRenderer(), &CanvasRenderer::tint, set, tint, duration);
    tween->SetEasing(Easing::Linear).SetUnscaled(true);
    _crossFade = tween;
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    // Starts from the tint of this moment, so a colour fade that is under way stops and its colour
    // stays where it was.
    CrossFadeColor(GetRenderer().tint.WithAlpha(alpha), duration);
}

void Graphic::ListFields(FieldList& fields) {
    UiBehaviour::ListFields(fields);
    fields.Add("color", _color).Add("material", _material).Add("rayCastTarget", _isRayCastTarget);
}

void Graphic::OnFieldsChanged() {
    if (IsActiveAndEnabled()) SetAllDirty();
    UiBehaviour::OnFieldsChanged();
}

void Graphic::BuildMesh(FlatMesh& mesh) {
    mesh.AddQuad(GetUiRect().GetRect(), {0, 0, 1, 1}, Pixel::From(_color));
}

std::vector<const Type*> Graphic::GetRequiredComponents() const {
    return {&TypeOf<UiRect>(), &TypeOf<CanvasRenderer>()};
}

void Graphic::OnEnable() {
    GetUiRect().parts.graphic = this;
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Cleared only if it still points here, so that another graphic that has taken the place keeps
    // it.
    if (GetUiRect().parts.graphic == this) GetUiRect().parts.graphic = nullptr;
    // Called directly, since `SetLayoutDirty` does nothing for a graphic that is not active and
    // enabled.
    Layout::MarkDirty(GetUiRect());
}

void Graphic::OnRectChanged() {
    SetAllDirty();
}

void Graphic::Queue() {
    // The order matters: the flag is set only once the graphic is known to be enabled. Otherwise a
    // disabled one would count as queued without being in the queue, and later changes would be
    // lost.
    if (IsActiveAndEnabled() && !std::exchange(_isQueued, true)) Canvases::QueueMesh(*this);
}

bool Graphic::Rebuild() {
    // Cleared before anything else, so that a graphic disabled while it waited can be queued
    // again, as can one that is changed during its own rebuild.
    _isQueued = false;
    if (!IsActiveAndEnabled()) return false;
    UpdateMaterial();
    if (!std::exchange(_hasDirtyVertices, false)) return false;
    FlatMesh& mesh = GetRenderer().mesh;
    mesh.Clear();
    BuildMesh(mesh);
    return true;
}

Rect MaskableGraphic::GetClipRect() const {
    RequireAlive();
    // Starts with the whole screen and only gets smaller. Masks that span 0 to 300 and 200 to 500
    // across leave 200 to 300. The walk begins at the parent, so a mask on the object itself does
    // not clip it.
    Rect clip = Rect::Between({}, Screen::GetSize());
    if (!_isMaskable) return clip;
    // As the canvas clips when it draws: each rectangle mask, and each mask with a graphic, above this one.
    for (const UiRect* rect = GetUiRect().GetParentRect(); rect; rect = rect->GetParentRect())
        if ((rect->parts.mask && rect->parts.graphic) || rect->parts.rectMask)
            clip = clip.Intersection(rect->GetScreenBounds());
    return clip;
}

bool MaskableGraphic::IsCulled() const {
    return GetClipRect().Intersection(GetUiRect().GetScreenBounds()).IsEmpty();
}

void MaskableGraphic::ListFields(FieldList& fields) {
    Graphic::ListFields(fields);
    fields.Add("maskable", _isMaskable);
}

}  // namespace Engine
