#pragma once

#include "engine/core/EngineObject.h"
#include "engine/core/Enumeration.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GpuHandle.h"

namespace Engine {

enum class TextureFilter {
    Nearest,
    Linear,
    /// Also smooth when drawn much smaller, for a third more memory.
    Mipmapped
};
std::span<const EnumEntry> EnumEntries(TextureFilter);

enum class TextureWrap { Clamp, Repeat };
std::span<const EnumEntry> EnumEntries(TextureWrap);

/// A picture to draw with; (0, 0) is its lower left. On the GPU its colours are multiplied by their alpha, so that
/// filtering leaves no fringes.
class Texture : public EngineObject {
public:
    virtual PixelSize GetSize() const = 0;

    TextureFilter GetFilter() const { return _filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap GetWrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap);

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override { _hasStaleSettings = true; }

    /// For drawing: brings the GPU's copy up to date, and makes it the texture to sample.
    void Bind();

protected:
    /// With the texture bound, sends what has changed, and says whether anything had.
    virtual bool Upload() = 0;

    void Release() override;

    GpuHandle _texture{GpuHandle::Kind::Texture};

private:
    TextureFilter _filter = TextureFilter::Linear;
    TextureWrap _wrap = TextureWrap::Clamp;
    bool _hasStaleSettings = true;
};

}  // namespace Engine
