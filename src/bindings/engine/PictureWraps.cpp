/*
 * Offers textures and sprites to Lua. A script can create a blank texture by size and adjust its
 * filter and wrap, while a sprite is fixed by its constructor arguments and has getters alone.
 * Both classes are registered as soon as their units run.
 */
#include "bindings/Unit.h"
#include "engine/graphics/PictureTexture.h"
#include "engine/graphics/Sprite.h"

namespace Bindings {

// The constructor makes a PictureTexture but declares Ref<Texture> as its return type, so scripts
// receive it as the class bound here. Width and height are the two parts of one GetSize call and
// cannot be set.
BRASCA_UNIT(Engine_TextureWrap) {
    // A blank picture of that size, for a script to draw into or to hand on.
    lua.Class<Texture, EngineObject>("Texture")
        .Constructor([](int width,
                        int height) -> Ref<Texture> { return Make<PictureTexture>(Bitmap(PixelSize(width, height))); },
                     Names("width", "height"))
        .Property("width", [](const Texture& self) { return self.GetSize().x; })
        .Property("height", [](const Texture& self) { return self.GetSize().y; })
        .Property("filter", &Texture::GetFilter, &Texture::SetFilter)
        .Property("wrap", &Texture::GetWrap, &Texture::SetWrap);
    lua.Enumeration<TextureFilter>("TextureFilter");
    lua.Enumeration<TextureWrap>("TextureWrap");
}

// All four constructor arguments have defaults: no texture, a zero rect, a zero border and a
// density of 1. The rect and the border are engine values, so they are boxed to fit in the list of
// defaults.
BRASCA_UNIT(Engine_SpriteWrap) {
    lua.Class<Sprite, EngineObject>("Sprite")
        .Constructor(New<Ref<Texture>, Rect, Vector4, float>(), Names("texture", "rect", "border", "density"),
                     Defaults(nullptr, Value::Box(Rect()), Value::Box(Vector4(0)), 1))
        .Method("ToUv", &Sprite::ToUv, Names("point"))
        .Property("texture", &Sprite::GetTexture)
        .Property("rect", &Sprite::GetRect)
        .Property("border", &Sprite::GetBorder)
        .Property("pivot", &Sprite::GetPivot)
        .Property("density", &Sprite::GetDensity)
        .Property("vertices", &Sprite::GetVertices)
        .Property("uv", &Sprite::GetUvs)
        .Property("triangles", &Sprite::GetTriangles);
}

}  // namespace Bindings
