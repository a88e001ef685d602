/*
 * Tells OpenGL where each part of a vertex lies in a buffer, numbering the attributes as the
 * scene's vertex shader does.
 */
#include "engine/graphics/scene/SceneVertex.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Engine {
namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's way to take an offset.
}

}  // namespace

void SceneVertex::DescribeLayout() {
    constexpr GLsizei Stride = sizeof(SceneVertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, Stride, Offset(offsetof(SceneVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, Stride, Offset(offsetof(SceneVertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, Stride, Offset(offsetof(SceneVertex, uv)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, Stride, Offset(offsetof(SceneVertex, lightmapUv)));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, Offset(offsetof(SceneVertex, color)));
    // The integer form keeps bone numbers whole for the shader's uvec4; the plain call would turn
    // them into floats, which cannot index the matrices.
    glVertexAttribIPointer(5, 4, GL_UNSIGNED_BYTE, Stride, Offset(offsetof(SceneVertex, bones)));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, Stride, Offset(offsetof(SceneVertex, weights)));
    for (GLuint attribute = 0; attribute <= 6; ++attribute) glEnableVertexAttribArray(attribute);
}

}  // namespace Engine
