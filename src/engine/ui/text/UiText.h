#pragma once

#include <string>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// A label.
class UiText : public MaskableGraphic, public virtual ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    const TextSettings& GetSettings() const { return _settings; }
    void SetSettings(const TextSettings& settings);

    /// Changes one setting: `text.Set(&TextSettings::fontSize, 20)`.
    template <class T>
    void Set(T TextSettings::*setting, const std::type_identity_t<T>& value) {
        if (Change(_settings.*setting, value)) SetAllDirty();
    }

    /// On one line but for line breaks, and in the present width.
    float GetPreferredWidth() { return Measure(0).preferred; }
    float GetPreferredHeight() { return Measure(1).preferred; }

    /// Screen pixels to one unit of its canvas.
    float GetPixelsPerUnit() const;

    /// Any text as this label would lay it out.
    TextLayout LayOut(std::string_view text) const;

    /// Whether it prepares right-to-left text for display itself, and so wants its text as written.
    virtual bool ShapesRightToLeft() const { return false; }

    LayoutSize Measure(int axis) override;
    Ref<Texture> GetMainTexture() const override;
    void ListFields(FieldList& fields) override;

protected:
    /// What is laid out and measured; a subclass may rewrite the text.
    virtual const std::string& GetShownText() const { return _text; }

    /// Four vertices for each 16-bit unit that is shown.
    void BuildMesh(FlatMesh& mesh) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnScaleChanged() override { SetAllDirty(); }

private:
    /// Layout asks again and again, mostly for the same.
    struct Measurement {
        bool operator==(const Measurement&) const = default;

        std::string text;
        TextSettings settings;
        float width = 0;
        float pixelsPerUnit = 0;
    };

    std::string _text;
    TextSettings _settings;
    Measurement _measured[2];
    Vector2 _preferredSize;
    float _builtPixelsPerUnit = 0;
};

}  // namespace Engine
