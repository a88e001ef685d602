#pragma once

#include "engine/animation/tweens/TextTyping.h"
#include "engine/animation/tweens/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class UiRect;
class UiText;

/// Tweens of the UI's components, each with the component as its target.
class UiTweens {
public:
    static Ref<Tweener> Tint(Graphic& graphic, Color end, float duration);

    /// Adds its change of colour to what other blendable tints of the graphic do.
    static Ref<Tweener> BlendableTint(Graphic& graphic, Color end, float duration);
    static Ref<Tweener> Fade(Graphic& graphic, float alpha, float duration);
    static Ref<Tweener> Fade(CanvasGroup& group, float alpha, float duration);
    static Ref<Tweener> MoveAnchored(UiRect& rect, Vector2 end, float duration);
    static Ref<Tweener> Resize(UiRect& rect, Vector2 sizeDelta, float duration);

    /// Each swings, shakes or hops the anchored position as the transform's tweens of that name do the position.
    static Ref<Tweener> PunchAnchored(UiRect& rect, Vector2 punch, float duration, int vibrato = 10,
                                      float elasticity = 1);
    static Ref<Tweener> ShakeAnchored(UiRect& rect, float duration, Vector2 strength, int vibrato = 10,
                                      float randomness = 1);
    static Ref<Tweener> JumpAnchored(UiRect& rect, Vector2 end, float power, int count, float duration);

    /// Types `end` in over the text that the label shows when the tween starts. With `richText` its tags come in
    /// whole; `TextTyping` tells what the characters still to come show.
    static Ref<Tweener> TypeIn(UiText& text, std::string_view end, float duration, bool richText = true,
                               ScrambleMode scrambleMode = ScrambleMode::None, std::string_view scrambleChars = {});
};

}  // namespace Engine
