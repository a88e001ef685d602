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
        .Method("SetDirty", &ImageLabel::SetDirty, Names("dirty"), Defaults(true))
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
        .Method("OnPointerClick", &LinkImageText::OnPointerClick, Names("eventData"))
        .Function("TogglePauseTweens", OnComponent<&Tweens::TogglePause>, Names("target"))
        .Function("SmoothRewindTweens", OnComponent<&Tweens::SmoothRewind>, Names("target"))
        .Function("RewindTweens", OnComponent<&Tweens::Rewind, bool>, Names("target", "includeDelay"), Defaults(true))
        .Function("RestartTweens", OnComponent<&Tweens::Restart, bool>, Names("target", "includeDelay"), Defaults(true))
        .Function("PlayTweensForward", OnComponent<&Tweens::PlayForward>, Names("target"))
        .Function("PlayTweensBackwards", OnComponent<&Tweens::PlayBackwards>, Names("target"))
        .Function("PlayTweens", OnComponent<&Tweens::Play>, Names("target"))
        .Function("PauseTweens", OnComponent<&Tweens::Pause>, Names("target"))
        .Function("GoToTweens", OnComponent<&Tweens::GoTo, float, bool>, Names("target", "to", "andPlay"),
                  Defaults(false))
        .Function("FlipTweens", OnComponent<&Tweens::Flip>, Names("target"))
        .Function("KillTweens", OnComponent<&Tweens::Kill, bool>, Names("target", "complete"), Defaults(false))
        .Function("CompleteTweens", OnComponent<&Tweens::Complete, bool>, Names("target", "withCallbacks"),
                  Defaults(false))
        .Function("TweenBlendableTint", &UiTweens::BlendableTint, Names("target", "endValue", "duration"))
        .Function("TweenBlendableTint", OnText<&UiTweens::BlendableTint, Color>,
                  Names("target", "endValue", "duration"))
        .Function("TweenText", &UiTweens::TypeIn,
                  Names("target", "endValue", "duration", "richTextEnabled", "scrambleMode", "scrambleChars"),
                  Defaults(true, ScrambleMode::None, nullptr))
        .Function("TweenFade", Fade, Names("target", "endValue", "duration"))
        .Function("TweenFade", OnText<Fade, float>, Names("target", "endValue", "duration"))
        .Function("TweenTint", &UiTweens::Tint, Names("target", "endValue", "duration"))
        .Function("TweenTint", OnText<&UiTweens::Tint, Color>, Names("target", "endValue", "duration"))
        .StaticProperty(
            "funLoadSprite", [] { return LinkImageText::funLoadSprite(); },
            [](const LinkImageText::SpriteLoader& loader) { LinkImageText::funLoadSprite() = loader; })
        .Property("onHrefClick", &LinkImageText::GetOnHrefClick, &LinkImageText::SetOnHrefClick);
}

BRASCA_UNIT(Tovarin_Qor_UI_LanguageImageWrap) {
    lua.Class<LanguageImage, BaseMono>("LanguageImage")
        .Method("SetImage", &LanguageImage::SetImage, Names("assetPath"))
        .Field("language", &LanguageImage::language)
        .Property("imagePath", &LanguageImage::GetImagePath, &LanguageImage::SetImagePath)
        .Property("image", &LanguageImage::GetImage);
}

}  // namespace Bindings
