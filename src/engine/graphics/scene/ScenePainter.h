#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/scene/SceneDraws.h"

namespace Engine {

class Camera;

/// Sends a camera's prepared draws to the GPU with one lit shader: material colour and texture, vertex colours,
/// sunlight and ambient light or a lightmap, fog, and bones. Needs a window.
class ScenePainter {
public:
    ScenePainter();

    /// Into the camera's target texture, or `screen` without one; clears first as the camera says.
    void Paint(Camera& camera, const SceneDraws& draws, RenderTexture& screen);

private:
    struct Uniforms {
        int localToWorld, worldToClip, worldToCamera, isSkinned, tint, isLit, hasLightmap, lightmapScaleOffset,
            uvScaleOffset;
        int lightCount, lightDirections, lightColors, ambient, fogMode, fogColor, fogRange, fogDensity, picture,
            lightmap;
    };

    void PaintAll(const SceneDraws& draws);
    void Send(const SceneDraws& draws, const SceneDraw& draw);
    void ApplyLights(const SceneDraws& draws, std::uint32_t lights);
    void KeepDepth(Camera& camera, RenderTexture& target);

    ShaderProgram _program;
    Uniforms _uniforms;
    /// The scene's fog for this frame, which each material takes or leaves.
    int _fogMode = 0;
    GpuHandle _bones{GpuHandle::Kind::Buffer};
    GpuHandle _particleLayout{GpuHandle::Kind::VertexArray};
    GpuHandle _particleVertices{GpuHandle::Kind::Buffer};
    GpuHandle _particleIndexes{GpuHandle::Kind::Buffer};
};

}  // namespace Engine
