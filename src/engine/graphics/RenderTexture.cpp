/*
 * Draws go into a framebuffer whose colours end up in the inherited texture. With more than one
 * sample they go into a multisampled renderbuffer first, and Resolve copies that into the texture
 * before it is read, sampled or shown. Allocate makes the GPU objects on first use, and both
 * drawing and reading pass through it. Activate marks the picture as unresolved and changed;
 * Resolve and Upload take those marks back.
 */
#include "engine/graphics/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Type.h"

namespace Engine {
namespace {

const Registration<RenderTexture> RenderTextureRegistration;

GLint GetInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

/// A texture is made ready in the middle of drawing into another: this puts back what that had set.
auto KeepTarget() {
    // Scissoring is only ever switched back on, since the code run under this guard does nothing
    // but switch it off. The read framebuffer and the texture binding are not put back.
    return ScopeExit([target = GetInteger(GL_DRAW_FRAMEBUFFER_BINDING), isClipped = glIsEnabled(GL_SCISSOR_TEST)] {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        if (isClipped) glEnable(GL_SCISSOR_TEST);
    });
}

void Attach(GLenum attachment, GpuHandle& buffer, GLenum format, PixelSize size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    // One sample is asked for as 0: beside an ordinary texture in a framebuffer, a renderbuffer
    // must have no samples of its own.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

void ClearTarget(Color color) {
    // glClear obeys the scissor box, so leaving the test on would clear only part of the target.
    glDisable(GL_SCISSOR_TEST);
    // Colours are stored multiplied by alpha: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0,
    // 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

RenderTexture::RenderTexture(PixelSize size, int samples) : _size(size), _samples(std::max(samples, 1)) {
    Bitmap::CheckSize(size);
}

void RenderTexture::Activate() {
    Allocate();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, (_samples > 1 ? _sampledFramebuffer : _framebuffer).Get());
    glViewport(0, 0, _size.x, _size.y);
    // The draws that follow are not seen here, so activating already counts as changing the
    // picture.
    _isUnresolved = _samples > 1;
    _hasChanged = true;
}

void RenderTexture::Clear(Color color) {
    Activate();
    ClearTarget(color);
}

Bitmap RenderTexture::Read() {
    Resolve();
    Bitmap bitmap(_size);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.GetPixels().data());
    for (Pixel& pixel : bitmap.GetPixels()) {
        // Alpha 0 would divide by zero, and full alpha leaves the colour as it is.
        if (pixel.a == 0 || pixel.a == UINT8_MAX) continue;
        const Color color = pixel.ToColor();
        // A stored red of 0.2 at alpha 0.4 comes out as 0.5, still at alpha 0.4.
        pixel = Pixel::From((color * (1 / color.a)).WithAlpha(color.a));
    }
    return bitmap;
}

void RenderTexture::ActivateDepthForReading() {
    Allocate();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, (_samples > 1 ? _sampledFramebuffer : _framebuffer).Get());
}

void RenderTexture::CopyToWindow(const Rect& viewport) {
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // This comes before the blit, as it covers the whole window; it also turns off the scissor
    // test, which would clip the blit.
    ClearTarget(Color::Black);
    const PixelSize min = viewport.Min(), max = viewport.Max();
    // At equal size each pixel is copied exactly; 640x360 into 1280x720 is smoothed instead.
    const GLenum filter = max - min == _size ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, _size.x, _size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, filter);
}

bool RenderTexture::Upload() {
    Resolve();
    // A change is reported once, so Texture::Bind does not rebuild mipmaps until something
    // activates this again.
    return std::exchange(_hasChanged, false);
}

void RenderTexture::Release() {
    Texture::Release();
    for (GpuHandle* handle : {&_framebuffer, &_sampledFramebuffer, &_sampledColors, &_depthAndStencil}) handle->Reset();
}

void RenderTexture::Allocate() {
    RequireAlive();
    if (_framebuffer.Exists()) return;
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    const auto restore = KeepTarget();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Get());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Get(), 0);
    // Asking for 16 where the driver has 4 leaves 4, so GetSamples may answer differently after
    // first use.
    _samples = std::min(_samples, GetInteger(GL_MAX_SAMPLES));
    if (_samples > 1) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _sampledFramebuffer.Get());
        Attach(GL_COLOR_ATTACHMENT0, _sampledColors, GL_RGBA8, _size, _samples);
        // The clear below reaches only the multisampled buffer, so the texture still needs a
        // resolve even if nothing is drawn.
        _isUnresolved = true;
    }
    // This attaches to whichever framebuffer is bound by now, the multisampled one if there is
    // one, so depth lies where the draws go.
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depthAndStencil, GL_DEPTH24_STENCIL8, _size, _samples);
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("the driver cannot draw into a texture of {}x{}", _size.x, _size.y);
    ClearTarget(Color::Clear);
}

void RenderTexture::Resolve() {
    Allocate();
    if (std::exchange(_isUnresolved, false)) {
        const auto restore = KeepTarget();
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFramebuffer.Get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Get());
        // OpenGL ES resolves samples only between equal rectangles and matching formats, so both
        // colour buffers must stay GL_RGBA8.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Bound even when there was nothing to resolve, because Read and CopyToWindow take their
    // pixels from here.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Get());
}

}  // namespace Engine
