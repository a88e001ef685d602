#pragma once

#include <string>

#include "engine/graphics/scene/MeshRenderer.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// How the lines of a block of text line up with each other.
enum class TextAlignment { Left, Center, Right };
std::span<const EnumEntry> EnumEntries(TextAlignment);

/// A text in the 3D scene: its glyphs, from the interface's atlas, become the mesh that the `MeshRenderer` on its
/// object draws. The text sits on the object's x-y plane and faces its back, as a sign does.
class TextMesh final : public Behaviour {
public:
    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text) { Change(_text, text); }

    /// None is the default font.
    const Ref<Font>& GetFont() const { return _settings.font; }
    void SetFont(Ref<Font> font) { Change(_settings.font, std::move(font)); }

    /// The glyphs' pixels: a larger size draws them sharper, not larger.
    int GetFontSize() const { return _settings.fontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return _settings.fontStyle; }
    void SetFontStyle(FontStyle style) { Change(_settings.fontStyle, style); }

    /// Where the object's origin is on the block of text.
    TextAnchor GetAnchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { Change(_anchor, anchor); }

    /// How its lines line up within the block, whatever the anchor.
    TextAlignment GetAlignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { Change(_alignment, alignment); }

    /// Units of the object's space to one line of text.
    float GetCharacterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { Change(_characterSize, size); }
    float GetLineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing) { Change(_settings.lineSpacing, spacing); }
    bool HasRichText() const { return _settings.richText; }
    void SetRichText(bool isRich) { Change(_settings.richText, isRich); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }

    /// Moves the text along the object's z axis.
    float GetOffsetZ() const { return _offsetZ; }
    void SetOffsetZ(float offset) { Change(_offsetZ, offset); }

    /// The mesh as the settings make it now.
    const Ref<Mesh>& GetMesh();

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override { _isDirty = true; }

protected:
    std::vector<const Type*> GetRequiredComponents() const override;
    bool RunsInPreview() const override { return true; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override { GetMesh(); }

private:
    template <class T>
    void Change(T& setting, T value) {
        RequireAlive();
        if (setting == value) return;
        setting = std::move(value);
        _isDirty = true;
    }

    void Build();

    std::string _text;
    TextSettings _settings{.fontSize = 32, .wraps = false, .truncates = false};
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    TextAlignment _alignment = TextAlignment::Left;
    float _characterSize = 1;
    Color _color = Color::White;
    float _offsetZ = 0;

    Ref<Mesh> _mesh;
    Ref<Material> _material;
    bool _isDirty = true;
    int _builtGeneration = -1;
};

}  // namespace Engine
