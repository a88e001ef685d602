/*
 * Registers two ways to load a PNG file, as a texture and as a sprite over a texture, and works
 * out a sprite's rectangle, mesh and texture coordinates. Positions and coordinates list the
 * corners in the same order, so they match index by index.
 */
#include "engine/graphics/Sprite.h"

#include "engine/assets/AssetFormat.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/FieldList.h"
#include "engine/graphics/PictureTexture.h"

namespace Engine {
namespace {

const Registration<Sprite> SpriteRegistration;

/// What may stand beside a PNG file, for its texture and for its sprite.
struct PictureOptions {
    explicit PictureOptions(AssetReader& reader) {
        // The members already hold their defaults when this body runs.
        FieldList fields;
        fields.Add("filter", filter).Add("wrap", wrap).Add("border", border).Add("density", density);
        reader.ReadOptions(fields);
    }

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    Vector4 border;
    float density = 1;
};

const AssetFormat TextureFormat(".png", TypeOf<PictureTexture>(), [](AssetReader& reader) -> Ref<EngineObject> {
    const PictureOptions options(reader);
    const auto texture =
        Make<PictureTexture>(Bitmap::FromPng(reader.ReadBytes()), PictureTexture::CpuCopy::DroppedOnUpload);
    texture->SetFilter(options.filter);
    texture->SetWrap(options.wrap);
    return texture;
});

const AssetFormat SpriteFormat(".png", TypeOf<Sprite>(), [](AssetReader& reader) -> Ref<EngineObject> {
    // Both formats read the same options: the texture takes filter and wrap, the sprite border and
    // density.
    const PictureOptions options(reader);
    return Make<Sprite>(reader.LoadAs<Texture>(), Rect(), options.border, options.density);
});

}  // namespace

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector4 border, float density)
    : _texture(std::move(texture)), _rect(rect), _border(border), _density(density) {}

Rect Sprite::GetRect() const {
    // The whole texture is looked up on each call, not stored, so the result follows the texture's
    // size. Without a live texture the rectangle stays empty.
    return _rect.IsEmpty() && Alive(_texture) ? Rect::Between({}, _texture->GetSize()) : _rect;
}

Vector2 Sprite::ToUv(Vector2 point) const {
    // In a 128x64 texture, point (16, 16) of a sprite starting at (32, 0) gives (48/128, 16/64),
    // which is (0.375, 0.25).
    return Alive(_texture) ? (GetRect().Min() + point) / Vector2(_texture->GetSize()) : Vector2();
}

std::vector<Vector2> Sprite::GetVertices() const {
    const Vector2 size = GetRect().Size();
    // A 100x50 sprite with density 2 and a centred pivot runs from (-25, -12.5) to (25, 12.5).
    const Vector2 min = -_pivot * size / GetDensity();
    const Vector2 max = min + size / GetDensity();
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

std::vector<Vector2> Sprite::GetUvs() const {
    const Vector2 size = GetRect().Size();
    return {ToUv({}), ToUv({size.x, 0}), ToUv(size), ToUv({0, size.y})};
}

void Sprite::ListFields(FieldList& fields) {
    fields.Add("texture", _texture).Add("rect", _rect).Add("border", _border);
    fields.Add("pivot", _pivot).Add("density", _density);
}

}  // namespace Engine
