#include "bindings/Unit.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/UiImage.h"
#include "widgets/text/ImageLabel.h"
#include "widgets/text/LanguageImage.h"
#include "widgets/text/LinkImageText.h"

namespace Bindings {
namespace {

/// A control of the tweens of any component.
template <auto Control, class... P>
int OnComponent(const Component& target, P... arguments) {
    return Control(target, arguments...);
}

/// The form for a text of a tween that any graphic has; scripts meet the graphic's first, which a text passes too.
template <auto Start, class P>
Ref<Tweener> OnText(UiText& target, P end, float duration) {
    return Start(target, end, duration);
}

Ref<Tweener> Fade(Graphic& target, float alpha, float duration) {
    return UiTweens::Fade(target, alpha, duration);
}

}  // namespace

using namespace Tovarin::Qor;
using UI::LanguageImage, UI::LinkImageText;

BRASCA_UNIT(Tovarin_Qor_ImageLabelWrap) {
    lua.Class<ImageLabel, BaseMono>("ImageLabel")
        .Method("SetDirty", &ImageLabel::SetDirty, Defaults(true))
        .Method("CreateLabel", &ImageLabel::CreateLabel)
        .StaticField("updateDelay", &ImageLabel::updateDelay)
        .Property("templatePath", &ImageLabel::GetTemplatePath, &ImageLabel::SetTemplatePath)
        .Property("value", &ImageLabel::GetValue, &ImageLabel::SetValue)
        .Property("letterWidth", &ImageLabel::GetLetterWidth, &ImageLabel::SetLetterWidth)
        .Property("letterHeight", &ImageLabel::GetLetterHeight, &ImageLabel::SetLetterHeight)
        .Property("letterSpacing", &ImageLabel::GetLetterSpacing, &ImageLabel::SetLetterSpacing)
        .Property("textAlign", &ImageLabel::GetTextAlign, &ImageLabel::SetTextAlign)
        .Property("animationType", &ImageLabel::GetAnimationType, &ImageLabel::SetAnimationType)
        .Property("animationDirection", &ImageLabel::GetAnimationDirection, &ImageLabel::SetAnimationDirection)
        .Property("easeOut", &ImageLabel::GetEaseOut, &ImageLabel::SetEaseOut)
        .Property("easeIn", &ImageLabel::GetEaseIn, &ImageLabel::SetEaseIn)
        .Property("animationDuration", &ImageLabel::GetAnimationDuration, &ImageLabel::SetAnimationDuration)
        .Property("animationDistance", &ImageLabel::GetAnimationDistance, &ImageLabel::SetAnimationDistance)
        .Property("animationDelay", &ImageLabel::GetAnimationDelay, &ImageLabel::SetAnimationDelay);
}

// The tween shortcuts of its bases again, as functions of the target, under the names that the bases give them.
BRASCA_UNIT(Tovarin_Qor_UI_LinkImageTextWrap) {
    lua.Class<LinkImageText, UiText>("LinkImageText")
        .Method("SetVerticesDirty", &LinkImageText::SetVerticesDirty)
        .Method("OnPointerClick", &LinkImageText::OnPointerClick)
        .Function("TogglePauseTweens", OnComponent<&Tweens::TogglePause>)
        .Function("SmoothRewindTweens", OnComponent<&Tweens::SmoothRewind>)
        .Function("RewindTweens", OnComponent<&Tweens::Rewind, bool>, Defaults(true))
        .Function("RestartTweens", OnComponent<&Tweens::Restart, bool>, Defaults(true))
        .Function("PlayTweensForward", OnComponent<&Tweens::PlayForward>)
        .Function("PlayTweensBackwards", OnComponent<&Tweens::PlayBackwards>)
        .Function("PlayTweens", OnComponent<&Tweens::Play>)
        .Function("PauseTweens", OnComponent<&Tweens::Pause>)
        .Function("GoToTweens", OnComponent<&Tweens::GoTo, float, bool>, Defaults(false))
        .Function("FlipTweens", OnComponent<&Tweens::Flip>)
        .Function("KillTweens", OnComponent<&Tweens::Kill, bool>, Defaults(false))
        .Function("CompleteTweens", OnComponent<&Tweens::Complete, bool>, Defaults(false))
        .Function("TweenBlendableTint", &UiTweens::BlendableTint)
        .Function("TweenBlendableTint", OnText<&UiTweens::BlendableTint, Color>)
        .Function("TweenText", &UiTweens::TypeIn, Defaults(true, ScrambleMode::None, nullptr))
        .Function("TweenFade", Fade)
        .Function("TweenFade", OnText<Fade, float>)
        .Function("TweenTint", &UiTweens::Tint)
        .Function("TweenTint", OnText<&UiTweens::Tint, Color>)
        .StaticProperty(
            "funLoadSprite", [] { return LinkImageText::funLoadSprite(); },
            [](const LinkImageText::SpriteLoader& loader) { LinkImageText::funLoadSprite() = loader; })
        .Property("onHrefClick", &LinkImageText::GetOnHrefClick, &LinkImageText::SetOnHrefClick);
}

BRASCA_UNIT(Tovarin_Qor_UI_LanguageImageWrap) {
    lua.Class<LanguageImage, BaseMono>("LanguageImage")
        .Method("SetImage", &LanguageImage::SetImage)
        .Field("language", &LanguageImage::language)
        .Property("imagePath", &LanguageImage::GetImagePath, &LanguageImage::SetImagePath)
        .Property("image", &LanguageImage::GetImage);
}

}  // namespace Bindings
