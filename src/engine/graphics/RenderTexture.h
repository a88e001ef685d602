#pragma once

#include "engine/core/Rect.h"
#include "engine/graphics/Texture.h"

namespace Engine {

/// A texture that is drawn into, with depth and stencil. It starts out clear.
class RenderTexture final : public Texture {
public:
    /// More than one sample a pixel smooths edges; the driver's most is taken when it has fewer.
    explicit RenderTexture(PixelSize size, int samples = 1);

    PixelSize GetSize() const override { return _size; }
    int GetSamples() const { return _samples; }

    // The rest needs a window.

    /// Makes it what the next draws go into.
    void Activate();

    /// Also activates it, and resets depth and stencil.
    void Clear(Color color);

    /// What has been drawn, with the alpha divided out again.
    Bitmap Read();

    /// Makes the framebuffer that holds its depth the one to read from.
    void ActivateDepthForReading();

    /// Scales the picture into that part of the window, and blacks out the rest.
    void CopyToWindow(const Rect& viewport);

private:
    bool Upload() override;
    void Release() override;

    void Allocate();

    /// Makes the framebuffer with the finished picture the one to read from.
    void Resolve();

    PixelSize _size;
    int _samples;
    bool _isUnresolved = false;
    bool _hasChanged = false;
    GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle _sampledFramebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle _sampledColors{GpuHandle::Kind::Renderbuffer};
    GpuHandle _depthAndStencil{GpuHandle::Kind::Renderbuffer};
};

}  // namespace Engine
