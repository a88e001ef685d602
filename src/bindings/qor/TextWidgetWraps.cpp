#include "bindings/Unit.h"
#include "engine/ui/graphics/UiImage.h"
#include "widgets/text/ImageLabel.h"
#include "widgets/text/LanguageImage.h"
#include "widgets/text/LinkImageText.h"

namespace Bindings {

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

// The tween shortcuts of a text come with its bases, under the tween library's names.
BRASCA_UNIT(Tovarin_Qor_UI_LinkImageTextWrap) {
    lua.Class<LinkImageText, UiText>("LinkImageText")
        .Method("SetVerticesDirty", &LinkImageText::SetVerticesDirty)
        .Method("OnPointerClick", &LinkImageText::OnPointerClick)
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
