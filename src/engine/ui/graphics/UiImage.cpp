/*
 * Builds the mesh of an image in one of three ways: nine quads for a sliced sprite, a fan for a
 * filled image, and a single quad otherwise. A sliced image without a sprite also gets the single
 * quad. Drawing, texture and layout size all go through `GetShownSprite`, so they agree on which
 * sprite counts. Setters for what `Measure` reads mark the layout dirty too; the others mark only
 * the vertices.
 */
#include "engine/ui/graphics/UiImage.h"

#include <numbers>

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<UiImage> UiImageRegistration;

using Fill = UiImage::Fill;

/// The part of the unit square that a turn from twelve o'clock sweeps, as a fan around its centre.
std::vector<Vector2> Sweep(float amount, float direction) {
    // Dividing by the larger coordinate pushes the point from the circle out to the square's edge.
    // A share of 0.125 is 45 degrees, a ray of about (0.71, 0.71), and lands on the corner (1, 1);
    // with direction -1 it lands on (0, 1).
    const auto onEdge = [direction](float share) {
        const float angle = share * 2 * std::numbers::pi_v<float>;
        const Vector2 ray(direction * std::sin(angle), std::cos(angle));
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    std::vector<Vector2> fan{Vector2(0.5f), onEdge(0)};
    // The square's corners lie at these shares, and without them the fan would cut straight
    // across. An amount of 0.25 gives the centre, (0.5, 1), (1, 1) and (1, 0.5), the upper right
    // quarter. An amount that ends on a corner adds it once, below.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < amount) fan.push_back(onEdge(corner));
    fan.push_back(onEdge(amount));
    return fan;
}

/// The part of the unit square that shows.
std::vector<Vector2> FilledShape(Fill fill, float amount) {
    const auto box = [](Vector2 min, Vector2 max) {
        // Listed around the outline from the upper left, as a fan needs them.
        return std::vector<Vector2>{{min.x, max.y}, max, {max.x, min.y}, min};
    };
    switch (fill) {
        case Fill::FromRight: return box({1 - amount, 0}, {1, 1});
        case Fill::FromBottom: return box({0, 0}, {1, amount});
        case Fill::FromTop: return box({0, 1 - amount}, {1, 1});
        case Fill::Clockwise: return Sweep(amount, 1);
        case Fill::Anticlockwise: return Sweep(amount, -1);
        default: return box({0, 0}, {amount, 1});
    }
}

Vector2 NativeSize(const Sprite& sprite) {
    // A sprite rectangle 100 wide with a density of 2 gives 50.
    return sprite.GetRect().Size() / sprite.GetDensity();
}

}  // namespace

std::span<const EnumEntry> EnumEntries(UiImage::Mode) {
    using enum UiImage::Mode;
    // Static, since the returned span only points at the array.
    static constexpr EnumEntry Entries[] = {{"Simple", Simple}, {"Sliced", Sliced}, {"Filled", Filled}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(UiImage::Fill) {
    using enum UiImage::Fill;
    static constexpr EnumEntry Entries[] = {{"FromLeft", FromLeft},     {"FromRight", FromRight},
                                            {"FromBottom", FromBottom}, {"FromTop", FromTop},
                                            {"Clockwise", Clockwise},   {"Anticlockwise", Anticlockwise}};
    return Entries;
}

void UiImage::SetSprite(const Ref<Sprite>& sprite) {
    if (Change(_sprite, sprite)) SetAllDirty();
}

void UiImage::SetOverrideSprite(const Ref<Sprite>& sprite) {
    if (Change(_overrideSprite, sprite)) SetAllDirty();
}

void UiImage::SetMode(Mode mode) {
    if (Change(_mode, mode)) SetAllDirty();
}

void UiImage::SetFill(Fill fill) {
    if (Change(_fill, fill)) SetVerticesDirty();
}

void UiImage::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing and queues no
    // rebuild.
    if (Change(_fillAmount, Clamp01(amount))) SetVerticesDirty();
}

void UiImage::SetPreservesAspect(bool preserves) {
    if (Change(_preservesAspect, preserves)) SetVerticesDirty();
}

void UiImage::SetFillsCenter(bool fills) {
    if (Change(_fillsCenter, fills)) SetVerticesDirty();
}

void UiImage::SetNativeSize() {
    if (const Sprite* sprite = GetShownSprite()) GetUiRect().SetSize(NativeSize(*sprite));
}

Ref<Texture> UiImage::GetMainTexture() const {
    const Sprite* sprite = GetShownSprite();
    return sprite ? sprite->GetTexture() : nullptr;
}

LayoutSize UiImage::Measure(int axis) {
    const Sprite* sprite = GetShownSprite();
    if (!sprite) return {};
    const Vector4 border = sprite->GetBorder() / sprite->GetDensity();
    // Axis 0 adds x and z of the border, axis 1 adds y and w. Borders of 10 and 20 with a density
    // of 2 make a sliced image prefer 15, just enough for its borders with no middle.
    return {.preferred = _mode == Mode::Sliced ? border[axis] + border[axis + 2] : NativeSize(*sprite)[axis]};
}

void UiImage::ListFields(FieldList& fields) {
    MaskableGraphic::ListFields(fields);
    fields.Add("sprite", _sprite).Add("mode", _mode).Add("fill", _fill).Add("fillAmount", _fillAmount);
    fields.Add("preserveAspect", _preservesAspect).Add("fillCenter", _fillsCenter);
}

void UiImage::BuildMesh(FlatMesh& mesh) {
    const Sprite* sprite = GetShownSprite();
    if (sprite && _mode == Mode::Sliced) return BuildSlices(mesh, *sprite);

    const Rect rect = GetShownRect();
    const Rect uv = sprite ? Rect::Between(sprite->ToUv({}), sprite->ToUv(sprite->GetRect().Size())) : Rect{0, 0, 1, 1};
    const Pixel color = Pixel::From(GetColor());
    if (_mode != Mode::Filled) return mesh.AddQuad(rect, uv, color);

    std::vector<FlatVertex> corners;
    // The same share places the corner and picks its texture coordinate, so the picture is cut off
    // and not squeezed. The amount is clamped again because `ListFields` hands out the field
    // itself, past the setter.
    for (const Vector2& share : FilledShape(_fill, Clamp01(_fillAmount)))
        corners.push_back({rect.Min() + share * rect.Size(), uv.Min() + share * uv.Size(), color});
    mesh.AddFan(corners);
}

void UiImage::Release() {
    MaskableGraphic::Release();
    _overrideSprite = nullptr;
}

const Sprite* UiImage::GetShownSprite() const {
    // Checked at each call, so a destroyed override gives way to the sprite, and a destroyed
    // sprite to the plain colour.
    return Alive(_overrideSprite) ? _overrideSprite.get() : Alive(_sprite) ? _sprite.get() : nullptr;
}

Rect UiImage::GetShownRect() const {
    const Rect& rect = GetUiRect().GetRect();
    const Sprite* sprite = GetShownSprite();
    // An empty sprite has no shape to keep, and its size would be a divisor of zero below.
    if (!_preservesAspect || !sprite || sprite->GetRect().IsEmpty()) return rect;
    const Vector2 native = NativeSize(*sprite);
    // The smaller ratio fits both axes: a native size of 100 by 50 in a rectangle of 200 by 200 is
    // scaled by 2, to 200 by 100. Local space has its origin at the pivot, so a pivot of (0.5, 0)
    // puts it from -100 to 100 across and from 0 to 100 up.
    const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    return Rect::Between(-size * GetUiRect().GetPivot(), size * (1.0f - GetUiRect().GetPivot()));
}

// Borders that do not fit shrink by one factor on both axes, so that round corners stay round.
void UiImage::BuildSlices(FlatMesh& mesh, const Sprite& sprite) const {
    const Rect& rect = GetUiRect().GetRect();
    const Vector4 border = sprite.GetBorder();
    const Vector2 near(border.x, border.y), far(border.z, border.w), size = sprite.GetRect().Size();
    // How far the borders can be scaled before they fill an axis; the lower limit of 1 avoids
    // dividing by zero when there are none. Borders of 20 and 20 in a width of 30 give 0.75, so
    // each is drawn 15 wide and the middle column vanishes.
    const Vector2 room = rect.Size() / glm::max(near + far, 1.0f);
    const float scale = std::min({1 / sprite.GetDensity(), room.x, room.y});

    const Vector2 points[] = {rect.Min(), rect.Min() + near * scale, rect.Max() - far * scale, rect.Max()};
    // Taken from the unscaled border, since shrinking the drawn borders does not move them in the
    // texture.
    const Vector2 uvs[] = {sprite.ToUv({}), sprite.ToUv(near), sprite.ToUv(size - far), sprite.ToUv(size)};
    const auto cell = [](const Vector2* lines, int x, int y) {
        return Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };
    // Cells without area, such as those of a missing border, add no quad. The cell at 1, 1 is the
    // centre, which can be left out to draw just a frame.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (!cell(points, x, y).IsEmpty() && (_fillsCenter || x != 1 || y != 1))
                mesh.AddQuad(cell(points, x, y), cell(uvs, x, y), Pixel::From(GetColor()));
}

}  // namespace Engine
