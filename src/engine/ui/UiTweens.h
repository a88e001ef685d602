#pragma once

#include "engine/animation/tweens/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class UiRect;

/// Tweens of the UI's components, each with the component as its target.
class UiTweens {
public:
    static Ref<Tweener> Tint(Graphic& graphic, Color end, float duration);
    static Ref<Tweener> Fade(Graphic& graphic, float alpha, float duration);
    static Ref<Tweener> Fade(CanvasGroup& group, float alpha, float duration);
    static Ref<Tweener> MoveAnchored(UiRect& rect, Vector2 end, float duration);
    static Ref<Tweener> Resize(UiRect& rect, Vector2 sizeDelta, float duration);
};

}  // namespace Engine
