#pragma once

#include <vector>

#include "engine/graphics/FlatMesh.h"
#include "engine/graphics/Material.h"

namespace Engine {

/// Flat meshes in screen pixels, in the order they are drawn, with neighbours that are drawn alike joined into one
/// batch. It needs no GPU, and holds what it refers to only for the frame.
class DrawList {
public:
    /// What a draw does to the count of masks over each pixel.
    enum class Masking { Keep, Add, Remove };

    struct Style {
        Texture* texture = nullptr;
        const Material* material = nullptr;
        Rect clip;

        /// Only pixels under exactly this many masks are drawn.
        int maskDepth = 0;
        Masking masking = Masking::Keep;
        bool isVisible = true;

        bool operator==(const Style&) const = default;
    };

    /// One draw call.
    struct Batch {
        Style style;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    /// Leaves the mesh out when it lies wholly outside the style's clip.
    void Add(const FlatMesh& mesh, const Matrix& toScreen, Color tint, const Style& style);
    void Clear();

    const FlatMesh& GetMesh() const { return _mesh; }
    std::span<const Batch> GetBatches() const { return _batches; }

private:
    FlatMesh _mesh;
    std::vector<Batch> _batches;
};

}  // namespace Engine
