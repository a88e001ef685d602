#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/graphics/Texture.h"

namespace Engine {

/// A part of a texture, as images show it.
class Sprite final : public EngineObject {
public:
    Sprite() = default;

    /// An empty `rect` means the whole texture.
    explicit Sprite(Ref<Texture> texture, Rect rect = {}, Vector4 border = {}, float density = 1);

    const Ref<Texture>& GetTexture() const { return _texture; }

    /// In the texture's pixels.
    Rect GetRect() const;

    /// The pixels at the left, bottom, right and top that a sliced image does not stretch.
    Vector4 GetBorder() const { return _border; }

    /// As shares of the size.
    Vector2 GetPivot() const { return _pivot; }

    /// Pixels to one unit of a canvas: 2 for art that is drawn at double size.
    float GetDensity() const { return _density > 0 ? _density : 1; }

    /// The texture coordinates of a point, given in pixels from the sprite's lower left.
    Vector2 ToUv(Vector2 point) const;

    /// The sprite as a mesh: the corners of its rectangle from the lower left round anticlockwise, in units about its
    /// pivot, with their texture coordinates, and two triangles over them as indices of the corners.
    std::vector<Vector2> GetVertices() const;
    std::vector<Vector2> GetUvs() const;
    std::vector<int> GetTriangles() const { return {0, 1, 2, 2, 3, 0}; }

    void ListFields(FieldList& fields) override;

private:
    Ref<Texture> _texture;
    Rect _rect;
    Vector4 _border;
    Vector2 _pivot{0.5f};
    float _density = 1;
};

}  // namespace Engine
