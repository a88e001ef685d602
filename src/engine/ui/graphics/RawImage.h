#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Shows a part of any texture, stretched over its rectangle.
class RawImage : public MaskableGraphic {
public:
    Ref<Texture> GetMainTexture() const override { return _texture; }
    void SetTexture(const Ref<Texture>& texture);
    Rect GetUvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uvRect);

    void ListFields(FieldList& fields) override;

private:
    void BuildMesh(FlatMesh& mesh) override;

    Ref<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Engine
