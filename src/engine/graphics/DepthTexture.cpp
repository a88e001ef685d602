/*
 * Holds a copy of a render texture's depth and stencil in a texture of the same size. `Allocate`
 * makes the storage once, with a framebuffer around it, and `CopyFrom` blits into that. Both put
 * back the draw framebuffer they found, so a caller's drawing carries on to its own target.
 */
#include "engine/graphics/DepthTexture.h"

#include <GLES3/gl3.h>

#include "engine/core/Error.h"

namespace Engine {

DepthTexture::DepthTexture(PixelSize size) : _size(size) {
    Bitmap::CheckSize(size);
    // Depth cannot be filtered.
    SetFilter(TextureFilter::Nearest);
}

void DepthTexture::CopyFrom(RenderTexture& source) {
    if (source.GetSize() != _size) throw Error("a depth texture of {}x{} cannot take another size", _size.x, _size.y);
    Allocate();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    source.ActivateDepthForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Get());
    // Depth and stencil can only be blitted with nearest filtering, and between equal formats.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
}

bool DepthTexture::Upload() {
    // The content comes through `CopyFrom`, so there is only storage to make.
    Allocate();
    return false;
}

void DepthTexture::Release() {
    Texture::Release();
    // Without this, `Allocate` would take the storage as made and leave a new texture without any.
    _framebuffer.Reset();
}

void DepthTexture::Allocate() {
    RequireAlive();
    if (_framebuffer.Exists()) return;
    GLint target = 0, texture = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    // The format of the render textures' own depth, which a copy needs.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, _size.x, _size.y, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Get());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _texture.Get(), 0);
    const bool isComplete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The bindings are put back before the throw, so that a failure leaves them as they were.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    if (!isComplete) throw Error("the driver cannot keep a depth texture of {}x{}", _size.x, _size.y);
}

}  // namespace Engine
