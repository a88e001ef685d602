#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Engine {

/// Visits the graphics that one sorted canvas shows, in the order they are drawn. Drawing and hit tests share it, so
/// what is touched is what is seen. A visitor must not change the tree.
class CanvasWalk {
public:
    /// What lies over an object from above.
    struct Cover {
        CanvasGroup::Effect groups;
        Rect clip;
        int maskDepth = 0;
    };

    virtual ~CanvasWalk() = default;

    void Walk(const Canvas& canvas);

protected:
    virtual void Visit(Graphic& graphic, const Cover& cover) = 0;

    /// In place of `Visit` for the graphic of a mask; `LeaveMask` follows those below it.
    virtual void EnterMask(Graphic& graphic, const Mask&, const Cover& cover) { Visit(graphic, cover); }
    virtual void LeaveMask(Graphic&, const Cover&) {}

private:
    void Descend(const SceneObject& object, const UiRect* rect, Cover cover);
    void DescendToChildren(const SceneObject& object, const Cover& cover);
};

}  // namespace Engine
