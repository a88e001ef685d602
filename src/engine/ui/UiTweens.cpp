/*
 * Builds tweens from a component's own getter and setter, so each step has the effects that
 * setting the value by hand would have. Punches, shakes and jumps are anchored moves with a shape
 * laid over them, and typing animates a share of the text instead of a property.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/UiRect.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/UiText.h"

namespace Engine {

Ref<Tweener> UiTweens::Tint(Graphic& graphic, Color end, float duration) {
    return Tweens::Of(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

Ref<Tweener> UiTweens::BlendableTint(Graphic& graphic, Color end, float duration) {
    return Share(&Tint(graphic, end, duration)->SetBlendable());
}

Ref<Tweener> UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    return Tweens::Of(graphic, &Graphic::GetAlpha, &Graphic::SetAlpha, alpha, duration);
}

Ref<Tweener> UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    // The group's setter clamps to 0 and 1 and announces nothing, so the controls below are not
    // notified during a fade.
    return Tweens::Of(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Ref<Tweener> UiTweens::MoveAnchored(UiRect& rect, Vector2 end, float duration) {
    // A step that changes the position resolves the rectangle, but its size is unchanged and the
    // children are not resolved again.
    return Tweens::Of(rect, &UiRect::GetAnchoredPosition, &UiRect::SetAnchoredPosition, end, duration);
}

Ref<Tweener> UiTweens::Resize(UiRect& rect, Vector2 sizeDelta, float duration) {
    // This animates the delta and not the size: between stretched anchors, an end of 0 fills the
    // distance between them. Each change of size resolves the children too.
    return Tweens::Of(rect, &UiRect::GetSizeDelta, &UiRect::SetSizeDelta, sizeDelta, duration);
}

Ref<Tweener> UiTweens::PunchAnchored(UiRect& rect, Vector2 punch, float duration, int vibrato, float elasticity) {
    // The end is the position read at this call, so the shape alone supplies the movement.
    const auto tween = MoveAnchored(rect, rect.GetAnchoredPosition(), duration);
    return Share(&tween->SetShape(TweenShapes::Punch(Vector3(punch, 0), vibrato, elasticity)));
}

Ref<Tweener> UiTweens::ShakeAnchored(UiRect& rect, float duration, Vector2 strength, int vibrato, float randomness) {
    const auto tween = MoveAnchored(rect, rect.GetAnchoredPosition(), duration);
    return Share(&tween->SetShape(TweenShapes::Shake(Vector3(strength, 0), vibrato, randomness)));
}

Ref<Tweener> UiTweens::JumpAnchored(UiRect& rect, Vector2 end, float power, int count, float duration) {
    return Share(&MoveAnchored(rect, end, duration)->SetShape(TweenShapes::Jump(power, count)));
}

// The tween runs a share from 0 to 1, and its first reading of the share is when it takes the text it types over.
Ref<Tweener> UiTweens::TypeIn(UiText& text, std::string_view end, float duration, bool richText,
                              ScrambleMode scrambleMode, std::string_view scrambleChars) {
    // Both callbacks hold the same typing state: the first stores the earlier text in it, and the
    // second reads from it at each step. Shared ownership keeps it alive as long as either
    // callback.
    const auto typing = std::make_shared<TextTyping>(end, richText, scrambleMode, scrambleChars);
    const auto start = [typing](const UiText& label) {
        typing->SetBefore(label.GetText());
        return 0.0;
    };
    const auto show = [typing](UiText& label, double typed) { label.SetText(typing->At(typed)); };
    return Tweens::Of(text, start, show, 1.0, duration);
}

}  // namespace Engine
