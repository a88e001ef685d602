#include "engine/ui/UiTweens.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

Ref<Tweener> UiTweens::Tint(Graphic& graphic, Color end, float duration) {
    return Tweens::Of(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Ref<Tweener> UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    return Tweens::Of(graphic, &Graphic::GetAlpha, &Graphic::SetAlpha, alpha, duration);
}

Ref<Tweener> UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return Tweens::Of(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Ref<Tweener> UiTweens::MoveAnchored(UiRect& rect, Vector2 end, float duration) {
    return Tweens::Of(rect, &UiRect::GetAnchoredPosition, &UiRect::SetAnchoredPosition, end, duration);
}

Ref<Tweener> UiTweens::Resize(UiRect& rect, Vector2 sizeDelta, float duration) {
    return Tweens::Of(rect, &UiRect::GetSizeDelta, &UiRect::SetSizeDelta, sizeDelta, duration);
}

}  // namespace Engine
