/*
 * Draws one quad whose texture coordinates come from a rectangle that the caller chooses.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<RawImage> RawImageRegistration;

}  // namespace

void RawImage::SetTexture(const Ref<Texture>& texture) {
    // The corners do not depend on the texture, so a new one needs no new mesh.
    if (Change(_texture, texture)) SetMaterialDirty();
}

void RawImage::SetUvRect(const Rect& uvRect) {
    if (Change(_uvRect, uvRect)) SetVerticesDirty();
}

void RawImage::ListFields(FieldList& fields) {
    MaskableGraphic::ListFields(fields);
    fields.Add("texture", _texture).Add("uvRect", _uvRect);
}

void RawImage::BuildMesh(FlatMesh& mesh) {
    // A `_uvRect` of {0, 0, 0.5, 1} stretches the left half of the texture over the whole
    // rectangle.
    mesh.AddQuad(GetUiRect().GetRect(), _uvRect, Pixel::From(GetColor()));
}

}  // namespace Engine
