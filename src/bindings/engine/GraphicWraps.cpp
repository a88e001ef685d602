/*
 * Exposes the drawable UI classes to scripts, from the general graphic through the maskable one to
 * images and text, each registered on top of its base. Most members bind directly to getters and
 * setters. Text differs in two ways: its settings live together in one structure and are opened up
 * as separate properties by a template, and text assigned by a script may be reshaped for
 * right-to-left writing before the engine receives it.
 */
#include "bindings/Unit.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "resources/LanguageManager.h"

namespace Bindings {
namespace {

// Turns one member of TextSettings into a property of the text. The member pointer is a template
// argument, so the value type follows from it and neither lambda needs a capture: for fontSize, T
// is whatever type that field has.
template <auto Setting>
void AddSetting(ClassTable<UiText>& table, const char* name) {
    using T = std::remove_cvref_t<decltype(TextSettings().*Setting)>;
    // Reading copies the one field out of the current settings. Writing goes through Set with the
    // member pointer and does not touch the structure directly, so the text is told which setting
    // changed.
    table.Property(
        name, [](UiText& self) -> T { return self.GetSettings().*Setting; },
        [](UiText& self, const T& value) { self.Set(Setting, value); });
}

// A text that shapes itself would be shaped twice.
void SetReshapedText(UiText& self, std::string_view text) {
    // DealArabic runs only when the text does not shape itself, and its result is what the engine
    // stores, so the text read back can differ from the text assigned. The choice is made at the
    // moment of assignment; nothing here goes back to the original string later. The explicit
    // std::string gives both arms of the conditional a common type.
    self.SetText(self.ShapesRightToLeft() ? std::string(text) : LanguageManager::Instance()->DealArabic(text));
}

}  // namespace

BRASCA_UNIT(Engine_UI_GraphicWrap) {
    lua.Class<Graphic, UiBehaviour>("Graphic")
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("CrossFadeColor", &Graphic::CrossFadeColor, Names("tint", "duration"))
        .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha, Names("alpha", "duration"))
        .Method("IsHitAt", &Graphic::IsHitAt, Names("screenPoint"))
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("alpha", &Graphic::GetAlpha, &Graphic::SetAlpha)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Property("isRayCastTarget", &Graphic::IsRayCastTarget, &Graphic::SetRayCastTarget)
        .Property("mainTexture", &Graphic::GetMainTexture);
}

BRASCA_UNIT(Engine_UI_MaskableGraphicWrap) {
    lua.Class<MaskableGraphic, Graphic>("MaskableGraphic")
        .Method("GetClipRect", &MaskableGraphic::GetClipRect)
        .Method("IsCulled", &MaskableGraphic::IsCulled)
        .Property("isMaskable", &MaskableGraphic::IsMaskable, &MaskableGraphic::SetMaskable);
}

BRASCA_UNIT(Engine_UI_UiImageWrap) {
    lua.Class<UiImage, MaskableGraphic>("UiImage")
        .Method("SetNativeSize", &UiImage::SetNativeSize)
        .Property("sprite", &UiImage::GetSprite, &UiImage::SetSprite)
        .Property("overrideSprite", &UiImage::GetOverrideSprite, &UiImage::SetOverrideSprite)
        .Property("mode", &UiImage::GetMode, &UiImage::SetMode)
        .Property("fill", &UiImage::GetFill, &UiImage::SetFill)
        .Property("fillAmount", &UiImage::GetFillAmount, &UiImage::SetFillAmount)
        .Property("preservesAspect", &UiImage::PreservesAspect, &UiImage::SetPreservesAspect)
        .Property("fillsCenter", &UiImage::FillsCenter, &UiImage::SetFillsCenter);
    lua.Enumeration<UiImage::Mode>("UiImage.Mode");
    lua.Enumeration<UiImage::Fill>("UiImage.Fill");
}

BRASCA_UNIT(Engine_UI_RawImageWrap) {
    // Reading texture calls GetMainTexture, while writing it calls SetTexture, so the property's
    // two sides do not share a name in the engine.
    lua.Class<RawImage, MaskableGraphic>("RawImage")
        .Property("texture", &RawImage::GetMainTexture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect);
}

BRASCA_UNIT(Engine_UI_UiTextWrap) {
    // The table is kept in a variable because AddSetting takes it by reference and adds to it
    // after the directly bound properties.
    auto table = lua.Class<UiText, MaskableGraphic>("UiText");
    table.Property("text", &UiText::GetText, SetReshapedText)
        .Property("preferredWidth", &UiText::GetPreferredWidth)
        .Property("preferredHeight", &UiText::GetPreferredHeight)
        .Property("pixelsPerUnit", &UiText::GetPixelsPerUnit);
    // A setting is open to scripts only if it has a line here; a new field in TextSettings does
    // not appear by itself.
    AddSetting<&TextSettings::font>(table, "font");
    AddSetting<&TextSettings::fontSize>(table, "fontSize");
    AddSetting<&TextSettings::fontStyle>(table, "fontStyle");
    AddSetting<&TextSettings::alignment>(table, "alignment");
    AddSetting<&TextSettings::lineSpacing>(table, "lineSpacing");
    AddSetting<&TextSettings::richText>(table, "richText");
    AddSetting<&TextSettings::wraps>(table, "wraps");
    AddSetting<&TextSettings::truncates>(table, "truncates");
    AddSetting<&TextSettings::bestFit>(table, "bestFit");
    AddSetting<&TextSettings::minFontSize>(table, "minFontSize");
}

BRASCA_UNIT(Engine_TextAnchorWrap) {
    lua.Enumeration<TextAnchor>("TextAnchor");
}

BRASCA_UNIT(Engine_FontWrap) {
    // Font has no members of its own and no constructor here, so scripts can hold one and pass it
    // on, for instance from one text's font property to another's.
    lua.Class<Font, EngineObject>("Font");
    lua.Enumeration<FontStyle>("FontStyle");
}

}  // namespace Bindings
