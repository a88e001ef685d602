/*
 * Draws a mask with a rectangular hole over the `arrow` element and lets touches through there.
 * DoUpdate follows the element's place and size and marks the graphic for rebuilding when they
 * change, and BuildMesh draws the area around the hole.
 */
#include "popups/guide/GuideHighlightMask.h"

#include "engine/core/FieldList.h"
#include "engine/graphics/FlatMesh.h"
#include "engine/ui/UiRect.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<GuideHighlightMask> GuideHighlightMaskRegistration;

}  // namespace

bool GuideHighlightMask::IsHitAt(Vector2 screenPoint) const {
    // Without a living arrow the whole mask takes hits.
    return !Alive(arrow) || !arrow->Contains(screenPoint);
}

void GuideHighlightMask::ListFields(FieldList& fields) {
    MaskableGraphic::ListFields(fields);
    fields.Add("arrow", arrow).Add("center", center).Add("size", size);
}

void GuideHighlightMask::DoUpdate() {
    if (!Alive(arrow)) return;
    const Vector2 place = arrow->GetAnchoredPosition(), extent = arrow->GetSize();
    // An unchanged arrow costs no rebuild of the mesh.
    if (place == center && extent == size) return;
    center = place;
    size = extent;
    SetAllDirty();
}

void GuideHighlightMask::BuildMesh(Engine::FlatMesh& mesh) {
    const Engine::Rect& outer = GetUiRect().GetRect();
    const Vector2 min = outer.Min(), max = outer.Max();
    const Vector2 holeMin = center - size / 2.0f, holeMax = center + size / 2.0f;
    const Engine::Pixel color = Engine::Pixel::From(GetColor());
    const auto quad = [&](Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
        mesh.AddQuad(
            std::array<Engine::FlatVertex, 4>{{{a, {}, color}, {b, {}, color}, {c, {}, color}, {d, {}, color}}});
    };
    // Left and right strips take the full height, and those above and below just the hole's width,
    // so no two overlap and a translucent colour stays even. For a mask from (-500, -300) to (500,
    // 300), a centre of (100, 0) and a size of (200, 100), the hole runs from (0, -50) to (200,
    // 50) and the left strip from x -500 to 0.
    quad({min.x, min.y}, {min.x, max.y}, {holeMin.x, max.y}, {holeMin.x, min.y});
    quad({holeMin.x, holeMax.y}, {holeMin.x, max.y}, {holeMax.x, max.y}, {holeMax.x, holeMax.y});
    quad({holeMax.x, min.y}, {holeMax.x, max.y}, {max.x, max.y}, {max.x, min.y});
    quad({holeMin.x, min.y}, {holeMin.x, holeMin.y}, {holeMax.x, holeMin.y}, {holeMax.x, min.y});
}

}  // namespace Tovarin::Qor::UI
