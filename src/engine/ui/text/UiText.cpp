/*
 * Shows a text on a canvas and tells layout how much room it would like. Changed text or settings
 * mark everything dirty, and BuildMesh later lays the text out in the label's rectangle at the
 * canvas's scale. Measure runs layouts of its own and remembers the last answer for each axis.
 * Enabled labels are kept in a shared set, through which an atlas restart reaches them.
 */
#include "engine/ui/text/UiText.h"

#include <unordered_set>

#include "engine/core/FieldList.h"
#include "engine/core/Lasting.h"
#include "engine/text/Unicode.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

const Registration<UiText> UiTextRegistration;

/// Their meshes point into the atlas, so all are built again when it starts afresh.
struct EnabledTexts : std::unordered_set<UiText*> {
    // The handler keeps this set's address, so the set must stay in place for as long as the atlas
    // can call it. Only vertices are marked, since a restart moves glyphs in the texture but
    // leaves text sizes alone.
    EnabledTexts() {
        GlyphAtlas::Get().onRestart += [this] {
            for (UiText* text : *this) text->Graphic::SetVerticesDirty();
        };
    }
};

}  // namespace

void UiText::SetText(const std::string& text) {
    if (Change(_text, text)) SetAllDirty();
}

void UiText::SetSettings(const TextSettings& settings) {
    if (Change(_settings, settings)) SetAllDirty();
}

float UiText::GetPixelsPerUnit() const {
    Canvas* canvas = Canvas::Around(GetSceneObject());
    return canvas ? canvas->GetScaleFactor() : 1;
}

TextLayout UiText::LayOut(std::string_view text) const {
    return {ToUtf16(text, IllFormed::Replace), _settings, GetUiRect().GetRect(), GetPixelsPerUnit(), GetColor()};
}

LayoutSize UiText::Measure(int axis) {
    // The preferred width does not depend on the present one, so 0 stands in for it and a resize
    // does not void that answer.
    Measurement asked{GetShownText(), _settings, axis == 0 ? 0 : GetUiRect().GetSize().x, GetPixelsPerUnit()};
    asked.settings.wraps &= axis == 1;
    // The bounds below have no height, so best fit would always sink to the smallest size.
    asked.settings.bestFit = false;

    float& length = _preferredSize[axis];
    if (_measured[axis] != asked) {
        const Rect bounds{0, 0, asked.width, 0};
        length = TextLayout(ToUtf16(asked.text, IllFormed::Replace), asked.settings, bounds, asked.pixelsPerUnit)
                     .GetSize()[axis];
        _measured[axis] = std::move(asked);
    }
    return {.preferred = length};
}

Ref<Texture> UiText::GetMainTexture() const {
    return GlyphAtlas::Get().GetTexture();
}

void UiText::ListFields(FieldList& fields) {
    MaskableGraphic::ListFields(fields);
    _settings.ListFields(fields.Add("text", _text));
}

void UiText::BuildMesh(FlatMesh& mesh) {
    // Kept so that OnParentChanged can tell whether a new parent alters the scale.
    _builtPixelsPerUnit = GetPixelsPerUnit();
    const std::vector<FlatVertex> vertices = LayOut(GetShownText()).BuildVertices();
    for (size_t first = 0; first + 4 < vertices.size(); first += 4)
        mesh.AddQuad(std::span(vertices).subspan(first).first<4>());
}

void UiText::OnEnable() {
    GetRenderer().snapsToPixels = true;
    Lasting<EnabledTexts>().insert(this);
    MaskableGraphic::OnEnable();
}

void UiText::OnDisable() {
    // The set holds plain pointers, so a label must leave it before it is destroyed.
    Lasting<EnabledTexts>().erase(this);
    MaskableGraphic::OnDisable();
}

void UiText::OnParentChanged() {
    if (GetPixelsPerUnit() != _builtPixelsPerUnit) SetAllDirty();
}

}  // namespace Engine
