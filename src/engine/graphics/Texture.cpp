/*
 * Keeps the sampling settings that all textures share and applies them late. The setters only
 * store a value and mark it stale; Bind binds the texture, lets the subclass upload, and then
 * sends the settings if they or the pixels changed.
 */
#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<Texture> TextureRegistration;

}  // namespace

std::span<const EnumEntry> EnumEntries(TextureFilter) {
    using enum TextureFilter;
    static constexpr EnumEntry Entries[] = {{"Nearest", Nearest}, {"Linear", Linear}, {"Mipmapped", Mipmapped}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(TextureWrap) {
    static constexpr EnumEntry Entries[] = {{"Clamp", TextureWrap::Clamp}, {"Repeat", TextureWrap::Repeat}};
    return Entries;
}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    _hasStaleSettings = true;
}

void Texture::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    _hasStaleSettings = true;
}

void Texture::ListFields(FieldList& fields) {
    fields.Add("filter", _filter).Add("wrap", _wrap);
}

void Texture::Bind() {
    RequireAlive();
    // Upload counts on the texture being bound already.
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    const bool hasNewPixels = Upload();
    // The exchange stands first so that it always runs; after the other test it could be skipped,
    // leaving the mark set.
    if (!std::exchange(_hasStaleSettings, false) && !hasNewPixels) return;

    const bool isMipmapped = _filter == TextureFilter::Mipmapped;
    const GLint filter = _filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Only shrinking can use mipmaps; OpenGL accepts no mipmap filter for magnification.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The smaller levels are made from the full picture, so new pixels need this too.
    if (isMipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Release() {
    _texture.Reset();
}

}  // namespace Engine
