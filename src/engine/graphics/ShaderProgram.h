#pragma once

#include <string_view>

#include "engine/graphics/GpuHandle.h"

namespace Engine {

/// A vertex and a fragment shader in GLSL ES 3.00, linked. The sources leave out the version and precision lines.
class ShaderProgram {
public:
    /// Needs a window. Throws with the driver's complaint.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);

    void Use();
    int FindUniform(const char* name);
    unsigned FindUniformBlock(const char* name);
    unsigned GetName() { return _program.Get(); }

private:
    GpuHandle _program{GpuHandle::Kind::Program};
};

}  // namespace Engine
