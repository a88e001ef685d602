#pragma once

#include "engine/graphics/RenderTexture.h"

namespace Engine {

/// The distances that a render texture holds, as a picture that materials may sample: red is the depth in 0..1, from
/// the near plane to the far one.
class DepthTexture final : public Texture {
public:
    explicit DepthTexture(PixelSize size);

    PixelSize GetSize() const override { return _size; }

    /// Takes the depth of what has been drawn into `source`, which has its size. Needs a window.
    void CopyFrom(RenderTexture& source);

private:
    bool Upload() override;
    void Release() override;
    void Allocate();

    PixelSize _size;
    GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer};
};

}  // namespace Engine
