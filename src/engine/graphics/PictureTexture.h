#pragma once

#include "engine/graphics/Texture.h"

namespace Engine {

/// A texture whose pixels come from a file or from code.
class PictureTexture final : public Texture {
public:
    /// Whether the pixels stay in memory once the GPU has them. A picture that is only drawn needs them no more, and a
    /// large one is then not held twice.
    enum class CpuCopy { Kept, DroppedOnUpload };

    explicit PictureTexture(Bitmap bitmap, CpuCopy cpuCopy = CpuCopy::Kept) : _cpuCopy(cpuCopy) {
        SetBitmap(std::move(bitmap));
    }

    /// What a graphic without a picture is drawn with.
    static const Ref<PictureTexture>& White();

    PixelSize GetSize() const override { return _size; }
    /// Empty once a copy that is dropped on upload has been uploaded.
    const Bitmap& GetBitmap() const { return _bitmap; }
    void SetBitmap(Bitmap bitmap);

    /// The pixels, for changing the `count` rows from `first` on. Throws once they were dropped.
    Bitmap& EditRows(int first, int count);

private:
    bool Upload() override;
    void Release() override;

    CpuCopy _cpuCopy;
    Bitmap _bitmap;
    PixelSize _size;
    PixelSize _uploadedSize;
    int _firstStaleRow = 0;
    int _endOfStaleRows = 0;
};

}  // namespace Engine
