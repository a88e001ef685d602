#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Shows a sprite, or without one its plain colour.
class UiImage : public MaskableGraphic, public virtual ILayoutElement {
public:
    enum class Mode {
        Simple,
        /// The sprite's border keeps its size, and only the middle stretches.
        Sliced,
        /// Only `fillAmount` of it shows.
        Filled
    };

    /// Where a filled image starts. The two turns start at twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Ref<Sprite>& sprite);

    /// Shown in the sprite's place, as by a control that is pressed; null ends that.
    const Ref<Sprite>& GetOverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(const Ref<Sprite>& sprite);

    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode);
    Fill GetFill() const { return _fill; }
    void SetFill(Fill fill);
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Shrinks to the sprite's shape, towards the pivot. A sliced image ignores it.
    bool PreservesAspect() const { return _preservesAspect; }
    void SetPreservesAspect(bool preserves);
    bool FillsCenter() const { return _fillsCenter; }
    void SetFillsCenter(bool fills);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    Ref<Texture> GetMainTexture() const override;
    LayoutSize Measure(int axis) override;
    void ListFields(FieldList& fields) override;

protected:
    void BuildMesh(FlatMesh& mesh) override;
    void Release() override;

private:
    /// Null when there is none to show.
    const Sprite* GetShownSprite() const;
    Rect GetShownRect() const;
    void BuildSlices(FlatMesh& mesh, const Sprite& sprite) const;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    Mode _mode = Mode::Simple;
    Fill _fill = Fill::FromLeft;
    float _fillAmount = 1;
    bool _preservesAspect = false;
    bool _fillsCenter = true;
};

std::span<const EnumEntry> EnumEntries(UiImage::Mode);
std::span<const EnumEntry> EnumEntries(UiImage::Fill);

}  // namespace Engine
