/*
 * Walks the objects below one canvas depth first and hands their graphics to a visitor with the
 * group effect, clip and mask depth that apply. Descend works out the cover of one object, and
 * DescendToChildren picks the children that belong to the walk. The two call each other down the
 * tree.
 */
#include "engine/ui/canvas/CanvasWalk.h"

#include "engine/system/display/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

Rect ScreenRect() {
    return Rect::Between({}, Screen::GetSize());
}

// A canvas with its own sorting is walked apart from its parents, so a disabled canvas further up
// has to be looked for here.
bool IsHiddenFromAbove(const Canvas& canvas) {
    if (canvas.IsRoot()) return false;
    const Canvas& outer = *Canvas::Around(*canvas.GetSceneObject().GetParent());
    return !outer.IsActiveAndEnabled() || IsHiddenFromAbove(outer);
}

}  // namespace

void CanvasWalk::Walk(const Canvas& canvas) {
    if (IsHiddenFromAbove(canvas)) return;
    const SceneObject& object = canvas.GetSceneObject();
    const auto groups = object.GetParent() ? CanvasGroup::EffectOn(*object.GetParent()) : CanvasGroup::Effect();
    // Groups above still count, but the clip and mask depth start afresh, so masks above do not
    // reach this canvas.
    Descend(object, &canvas.GetUiRect(), {groups, ScreenRect()});
}

void CanvasWalk::Descend(const SceneObject& object, const UiRect* rect, Cover cover) {
    if (!rect) return DescendToChildren(object, cover);
    const UiRect::Parts& parts = rect->parts;
    if (parts.group) cover.groups = parts.group->Narrow(cover.groups);

    // The graphic itself is shown under cover, so a mask clips what is below it and not its own
    // graphic.
    Cover inner = cover;
    const bool isMask = parts.mask && parts.graphic;
    if (isMask || parts.rectMask) inner.clip = cover.clip.Intersection(rect->GetScreenBounds());
    if (isMask) {
        EnterMask(*parts.graphic, *parts.mask, cover);
        ++inner.maskDepth;
    } else if (parts.graphic) {
        Visit(*parts.graphic, parts.graphic->IsMaskable() ? cover : Cover{cover.groups, ScreenRect()});
    }
    DescendToChildren(object, inner);
    if (isMask) LeaveMask(*parts.graphic, cover);
}

void CanvasWalk::DescendToChildren(const SceneObject& object, const Cover& cover) {
    for (const Ref<SceneObject>& child : object.GetChildren()) {
        if (!child->IsActiveInHierarchy()) continue;
        const UiRect* rect = UiRect::Of(child.get());
        const Canvas* nested = rect ? rect->parts.canvas : nullptr;
        // Canvases with their own sorting are left out, as Canvases::State::WalkAll walks them
        // separately.
        if (!nested || (nested->IsActiveAndEnabled() && !nested->IsOverrideSorting())) Descend(*child, rect, cover);
    }
}

}  // namespace Engine
