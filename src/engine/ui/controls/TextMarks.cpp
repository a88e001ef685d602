/*
 * Draws one quad in the graphic's colour for each rectangle it was given, on an object below the
 * label that later calls find again.
 */
#include "engine/ui/controls/TextMarks.h"

namespace Engine {
namespace {

const Registration<TextMarks> TextMarksRegistration;

}  // namespace

TextMarks& TextMarks::Of(const UiBehaviour& label) {
    Ref<TextMarks> marks = label.GetSceneObject().GetComponentInChildren<TextMarks>(SceneObject::Search::All);
    if (!marks) {
        marks = UiRect::Create("Caret", &label.GetSceneObject()).GetSceneObject().AddComponent<TextMarks>();
        marks->GetUiRect().StretchBetween();
        marks->SetRayCastTarget(false);
    }
    // The rectangles are in the label's space, so both need the same pivot to share an origin. It
    // is set on each call, as the label's may have changed.
    marks->GetUiRect().SetPivot(label.GetUiRect().GetPivot());
    marks->GetRenderer().snapsToPixels = true;
    return *marks;
}

void TextMarks::SetRects(const std::vector<Rect>& rects) {
    if (Change(_rects, rects)) SetVerticesDirty();
}

void TextMarks::BuildMesh(FlatMesh& mesh) {
    for (const Rect& rect : _rects) mesh.AddQuad(rect, {0, 0, 1, 1}, Pixel::From(GetColor()));
}

}  // namespace Engine
