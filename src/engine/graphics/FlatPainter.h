/*
 * Holds the shader program, its uniform locations and the buffers that every paint refills.
 */
#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShaderProgram.h"

namespace Engine {

/// Sends draw lists to the GPU. Needs a window.
class FlatPainter {
public:
    FlatPainter();

    void Paint(const DrawList& list, RenderTexture& target);

private:
    void Apply(const DrawList::Style& style);

    ShaderProgram _program;
    // Looked up in `_program`, which must stay declared above them, since members are initialised
    // in the order of declaration.
    int _targetSize, _tint, _saturation, _leastAlpha, _vertexColorWeight, _uvScaleOffset;
    GpuHandle _layout{GpuHandle::Kind::VertexArray};
    GpuHandle _vertices{GpuHandle::Kind::Buffer};
    GpuHandle _indexes{GpuHandle::Kind::Buffer};
};

}  // namespace Engine
