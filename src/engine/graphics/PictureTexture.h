#pragma once

#include "engine/graphics/Texture.h"

namespace Engine {

/// A texture whose pixels come from a file or from code.
class PictureTexture final : public Texture {
public:
    explicit PictureTexture(Bitmap bitmap) { SetBitmap(std::move(bitmap)); }

    /// What a graphic without a picture is drawn with.
    static const Ref<PictureTexture>& White();

    PixelSize GetSize() const override { return _bitmap.GetSize(); }
    const Bitmap& GetBitmap() const { return _bitmap; }
    void SetBitmap(Bitmap bitmap);

    /// The pixels, for changing the `count` rows from `first` on.
    Bitmap& EditRows(int first, int count);

private:
    bool Upload() override;
    void Release() override;

    Bitmap _bitmap;
    PixelSize _uploadedSize;
    int _firstStaleRow = 0;
    int _endOfStaleRows = 0;
};

}  // namespace Engine
