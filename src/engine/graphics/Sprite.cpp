#include "engine/graphics/Sprite.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<Sprite> SpriteRegistration;

}  // namespace

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector4 border)
    : _texture(std::move(texture)), _rect(rect), _border(border) {}

Rect Sprite::GetRect() const {
    return _rect.IsEmpty() && Alive(_texture) ? Rect::Between({}, _texture->GetSize()) : _rect;
}

Vector2 Sprite::ToUv(Vector2 point) const {
    return Alive(_texture) ? (GetRect().Min() + point) / Vector2(_texture->GetSize()) : Vector2();
}

void Sprite::ListFields(FieldList& fields) {
    fields.Add("texture", _texture).Add("rect", _rect).Add("border", _border);
    fields.Add("pivot", _pivot).Add("density", _density);
}

}  // namespace Engine
