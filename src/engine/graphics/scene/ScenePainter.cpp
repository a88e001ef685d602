/*
 * Turns a prepared list of draws into OpenGL ES calls through a single shader program. The
 * constructor looks up the uniforms and sets up the bone buffer and particle layout once. For each
 * camera, Paint clears the target, uploads what its draws share, then has PaintAll send opaque
 * draws before blended ones, and last copies the depth if the camera wants it. Send sets only what
 * differs between draws, so it relies on the program, matrices, fog values and bone binding that
 * Paint left in place.
 */
#include "engine/graphics/scene/ScenePainter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/PictureTexture.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/Lightmaps.h"
#include "engine/graphics/scene/RenderSettings.h"
#include "engine/graphics/scene/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

// Bone matrices take a vertex straight from the mesh to the world, so a skinned draw ignores
// localToWorld. The weights are not normalised here and must add up to 1, or the point is scaled
// along with its w. The inverse transpose keeps normals upright to their surface under uneven
// scale. Scale sits in xy and offset in zw: a uv of 0.5 with scale 2 and offset 0.25 becomes 1.25.
// The attribute locations must agree with SceneVertex::DescribeLayout, and the 64 matrices with
// the size of the bone buffer.
constexpr std::string_view VertexShader = R"(
layout(std140) uniform Bones {
    mat4 bones[64];
};
uniform mat4 localToWorld;
uniform mat4 worldToClip;
uniform mat4 worldToCamera;
uniform bool isSkinned;
uniform vec4 lightmapScaleOffset;
uniform vec4 uvScaleOffset;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexLightmapUv;
layout(location = 4) in vec4 vertexColor;
layout(location = 5) in uvec4 vertexBones;
layout(location = 6) in vec4 vertexWeights;
out vec3 worldNormal;
out vec2 uv;
out vec2 lightmapUv;
out vec4 color;
out vec3 inView;

void main() {
    mat4 place = localToWorld;
    if (isSkinned)
        place = bones[vertexBones.x] * vertexWeights.x + bones[vertexBones.y] * vertexWeights.y +
                bones[vertexBones.z] * vertexWeights.z + bones[vertexBones.w] * vertexWeights.w;
    vec4 world = place * vec4(position, 1.0);
    worldNormal = transpose(inverse(mat3(place))) * normal;
    uv = vertexUv * uvScaleOffset.xy + uvScaleOffset.zw;
    lightmapUv = vertexLightmapUv * lightmapScaleOffset.xy + lightmapScaleOffset.zw;
    color = vertexColor;
    inView = (worldToCamera * world).xyz;
    gl_Position = worldToClip * world;
})";

// Works in premultiplied alpha: the tint's colour is multiplied by its alpha before it meets the
// picture, and the fog colour by the surface's alpha, so clear parts gain no fog. A lightmap
// replaces both ambient and sunlight instead of adding to them. Linear fog from 10 to 30 gives (15
// - 10) / 20 = 0.25 at distance 15; when the end is not beyond the start it becomes a hard edge at
// the end, which avoids dividing by zero. MostLights must match SceneDraws::MostLights.
constexpr std::string_view FragmentShader = R"(
const int MostLights = 4;
uniform sampler2D picture;
uniform sampler2D lightmap;
uniform vec4 tint;
uniform bool isLit;
uniform bool hasLightmap;
uniform int lightCount;
uniform vec3 lightDirections[MostLights];
uniform vec3 lightColors[MostLights];
uniform vec3 ambient;
uniform int fogMode;
uniform vec3 fogColor;
uniform vec2 fogRange;
uniform float fogDensity;
in vec3 worldNormal;
in vec2 uv;
in vec2 lightmapUv;
in vec4 color;
// Where the point is seen from, and not its distance: a distance between the corners of a large face is not the
// distance of its middle.
in vec3 inView;
out vec4 result;

float FogAmount() {
    float distance = length(inView);
    if (fogMode == 1) return fogRange.y > fogRange.x ? clamp((distance - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0)
                                                     : step(fogRange.y, distance);
    if (fogMode == 2) return 1.0 - exp(-fogDensity * distance);
    if (fogMode == 3) return 1.0 - exp(-(fogDensity * distance) * (fogDensity * distance));
    return 0.0;
}

void main() {
    vec4 shade = color * tint;
    shade.rgb *= shade.a;
    vec4 surface = texture(picture, uv) * shade;
    if (!isLit) {
        result = surface;
        return;
    }
    vec3 light = ambient;
    if (hasLightmap) {
        light = texture(lightmap, lightmapUv).rgb;
    } else {
        vec3 towards = normalize(worldNormal);
        for (int i = 0; i < lightCount; ++i) light += lightColors[i] * max(dot(towards, -lightDirections[i]), 0.0);
    }
    result = vec4(mix(surface.rgb * light, fogColor * surface.a, FogAmount()), surface.a);
})";

// The program's block and the buffer meet at this binding point, so both calls must use the same
// number.
constexpr GLuint BonesBinding = 0;
constexpr GLint PictureUnit = 0, LightmapUnit = 1;

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's way to take an offset.
}

// Source colours are already multiplied by alpha, hence GL_ONE for the source. Half-clear white is
// 0.5 with alpha 0.5, and over 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6. Additive leaves the target's
// alpha as it was.
void ApplyBlending(Blending blending) {
    switch (blending) {
        case Blending::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Blending::Opaque: return glBlendFunc(GL_ONE, GL_ZERO);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Which side counts as the front depends on the clockwise winding that PaintAll sets.
void ApplyCulling(FaceCulling culling) {
    if (culling == FaceCulling::Off) return glDisable(GL_CULL_FACE);
    glEnable(GL_CULL_FACE);
    glCullFace(culling == FaceCulling::Back ? GL_BACK : GL_FRONT);
}

/// Aims the draws at the camera's rectangle of the target and clears only that, as the camera says.
void Clear(Camera& camera, RenderTexture& target) {
    target.Activate();
    const Rect area = camera.GetPixelRect();
    const auto x = static_cast<GLint>(area.x), y = static_cast<GLint>(area.y);
    const auto width = static_cast<GLsizei>(area.width), height = static_cast<GLsizei>(area.height);
    // Set before the early return, because a camera that clears nothing still needs its draws
    // placed in its rectangle.
    glViewport(x, y, width, height);
    if (camera.GetClear() == CameraClear::Nothing) return;
    GLbitfield buffers = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (camera.GetClear() == CameraClear::SolidColor) {
        const Color color = camera.GetBackground();
        // Premultiplied like everything the shader writes: red 1 with alpha 0.5 clears to 0.5.
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    // glClear ignores the viewport but obeys the scissor, so this is what spares the rest of the
    // target. It obeys the depth mask too, and with writes off the old depth would stay.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glDepthMask(GL_TRUE);
    glClear(buffers);
    glDisable(GL_SCISSOR_TEST);
}

/// The texture in slot `index`, or null for a slot that is missing or has no colour.
Texture* LightmapIn(int index) {
    const std::span<const LightmapData> lightmaps = LightmapSettings::GetLightmaps();
    // A draw without a lightmap carries -1 and ends here.
    if (index < 0 || static_cast<std::size_t>(index) >= lightmaps.size()) return nullptr;
    Texture* color = lightmaps[static_cast<std::size_t>(index)].color.get();
    return Alive(color) ? color : nullptr;
}

}  // namespace

ScenePainter::ScenePainter() : _program(VertexShader, FragmentShader) {
    ShaderProgram& program = _program;
    // Designated initialisers must follow the order in which Uniforms declares its fields.
    _uniforms = {.localToWorld = program.FindUniform("localToWorld"),
                 .worldToClip = program.FindUniform("worldToClip"),
                 .worldToCamera = program.FindUniform("worldToCamera"),
                 .isSkinned = program.FindUniform("isSkinned"),
                 .tint = program.FindUniform("tint"),
                 .isLit = program.FindUniform("isLit"),
                 .hasLightmap = program.FindUniform("hasLightmap"),
                 .lightmapScaleOffset = program.FindUniform("lightmapScaleOffset"),
                 .uvScaleOffset = program.FindUniform("uvScaleOffset"),
                 .lightCount = program.FindUniform("lightCount"),
                 .lightDirections = program.FindUniform("lightDirections"),
                 .lightColors = program.FindUniform("lightColors"),
                 .ambient = program.FindUniform("ambient"),
                 .fogMode = program.FindUniform("fogMode"),
                 .fogColor = program.FindUniform("fogColor"),
                 .fogRange = program.FindUniform("fogRange"),
                 .fogDensity = program.FindUniform("fogDensity"),
                 .picture = program.FindUniform("picture"),
                 .lightmap = program.FindUniform("lightmap")};
    // glUniform calls act on the program in use, so this comes first. The sampler units stay with
    // the program and are not sent again.
    program.Use();
    glUniform1i(_uniforms.picture, PictureUnit);
    glUniform1i(_uniforms.lightmap, LightmapUnit);
    glUniformBlockBinding(program.GetName(), program.FindUniformBlock("Bones"), BonesBinding);
    glBindBuffer(GL_UNIFORM_BUFFER, _bones.Get());
    // Room for the largest skeleton, with no contents yet; Send overwrites the front of it for
    // each skinned draw.
    glBufferData(GL_UNIFORM_BUFFER, SkinnedMeshRenderer::MostBones * sizeof(Matrix), nullptr, GL_DYNAMIC_DRAW);

    // The order matters: the attribute pointers capture the array buffer bound at that moment, and
    // the vertex array itself remembers the index buffer bound while it is active.
    glBindVertexArray(_particleLayout.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _particleVertices.Get());
    SceneVertex::DescribeLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _particleIndexes.Get());
    glBindVertexArray(0);
}

// The draws must have been prepared for this same camera, since the view and projection come from
// them and not from the camera.
void ScenePainter::Paint(Camera& camera, const SceneDraws& draws, RenderTexture& screen) {
    RenderTexture& target = Alive(camera.GetTargetTexture()) ? *camera.GetTargetTexture() : screen;
    Clear(camera, target);
    _program.Use();
    const Matrix worldToClip = draws.GetProjection() * draws.GetWorldToCamera();
    glUniformMatrix4fv(_uniforms.worldToClip, 1, GL_FALSE, glm::value_ptr(worldToClip));
    glUniformMatrix4fv(_uniforms.worldToCamera, 1, GL_FALSE, glm::value_ptr(draws.GetWorldToCamera()));
    const Color ambient = RenderSettings::GetAmbientLight(), fog = RenderSettings::GetFogColor();
    glUniform3f(_uniforms.ambient, ambient.r, ambient.g, ambient.b);
    // Kept instead of sent, because Send decides for each material; 0 matches no case in the
    // shader's FogAmount and means no fog.
    _fogMode = RenderSettings::IsFog() ? static_cast<int>(RenderSettings::GetFogMode()) : 0;
    glUniform3f(_uniforms.fogColor, fog.r, fog.g, fog.b);
    glUniform2f(_uniforms.fogRange, RenderSettings::GetFogStartDistance(), RenderSettings::GetFogEndDistance());
    glUniform1f(_uniforms.fogDensity, RenderSettings::GetFogDensity());
    glBindBufferBase(GL_UNIFORM_BUFFER, BonesBinding, _bones.Get());

    // Binding the vertex array brings back its index buffer, so the second upload reaches
    // _particleIndexes. The array buffer is not part of that state and has to be bound by hand.
    glBindVertexArray(_particleLayout.Get());
    const auto vertices = draws.GetParticleVertices();
    const auto indexes = draws.GetParticleIndexes();
    glBindBuffer(GL_ARRAY_BUFFER, _particleVertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexes.size_bytes()), indexes.data(),
                 GL_STREAM_DRAW);

    PaintAll(draws);
    // Comes after the draws, so that the copy holds the depth they wrote.
    KeepDepth(camera, target);
}

void ScenePainter::PaintAll(const SceneDraws& draws) {
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // Left-handed: clockwise seen from the front.
    // Stays on for opaque draws as well; their blend factors of one and zero simply replace what
    // is there.
    glEnable(GL_BLEND);

    glDepthMask(GL_TRUE);
    const std::span<const SceneDraw> all = draws.GetDraws();
    const auto opaqueCount = static_cast<std::size_t>(draws.GetOpaqueCount());
    for (const SceneDraw& draw : all.first(opaqueCount)) Send(draws, draw);
    // Blended draws are still hidden by opaque ones in front, but write no depth, so they cannot
    // cut out one another.
    glDepthMask(GL_FALSE);
    for (const SceneDraw& draw : all.subspan(opaqueCount)) Send(draws, draw);

    // Puts the state back for whatever draws next. Depth writes in particular must return, or a
    // later depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// Needs a draw with a material, which is used without a check.
void ScenePainter::Send(const SceneDraws& draws, const SceneDraw& draw) {
    const Material& material = *draw.material;
    ApplyBlending(material.blending);
    ApplyCulling(material.culling);

    // Without a live texture the white one is bound, so the shader can sample in every case.
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    (Alive(material.texture) ? material.texture.get() : PictureTexture::White().get())->Bind();
    const Color tint = material.color;
    glUniform4f(_uniforms.tint, tint.r, tint.g, tint.b, tint.a);
    glUniform4f(_uniforms.uvScaleOffset, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    const bool isLit = material.TakesLight();
    glUniform1i(_uniforms.isLit, isLit);
    glUniform1i(_uniforms.fogMode, material.TakesFog() ? _fogMode : 0);

    // A slot that gives no texture falls back to the lights, so a lit draw always gets one or the
    // other.
    Texture* lightmap = isLit ? LightmapIn(draw.lightmapIndex) : nullptr;
    glUniform1i(_uniforms.hasLightmap, lightmap != nullptr);
    if (lightmap) {
        glActiveTexture(GL_TEXTURE0 + LightmapUnit);
        lightmap->Bind();
        const Vector4 scaleOffset = draw.lightmapScaleOffset;
        glUniform4f(_uniforms.lightmapScaleOffset, scaleOffset.x, scaleOffset.y, scaleOffset.z, scaleOffset.w);
    } else if (isLit) {
        ApplyLights(draws, draw.lights);
    }

    glUniform1i(_uniforms.isSkinned, draw.boneCount > 0);
    if (draw.boneCount > 0) {
        // The draw's matrices go to the start of the buffer: with firstBone 20 and boneCount 3,
        // matrices 20 to 22 land in slots 0 to 2. Bone numbers in the vertices therefore count
        // from the draw's own first bone.
        const auto bones = draws.GetBones().subspan(static_cast<std::size_t>(draw.firstBone),
                                                    static_cast<std::size_t>(draw.boneCount));
        glBindBuffer(GL_UNIFORM_BUFFER, _bones.Get());
        glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(bones.size_bytes()), bones.data());
    }
    glUniformMatrix4fv(_uniforms.localToWorld, 1, GL_FALSE, glm::value_ptr(draw.localToWorld));

    // Particle draws share one index buffer, and each takes its run from it. The offset is in
    // bytes: firstIndex 12 starts at 48.
    if (!draw.mesh) {
        glBindVertexArray(_particleLayout.Get());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                       Offset(draw.firstIndex * sizeof(std::uint32_t)));
        return;
    }
    Mesh& mesh = *draw.mesh;
    mesh.Bind();
    const auto count = mesh.GetTriangles(draw.subMesh).size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   Offset(mesh.GetFirstIndex(draw.subMesh) * sizeof(std::uint32_t)));
}

// Packs the chosen lights to the front of the arrays: a mask of binary 101 puts lights 0 and 2 in
// slots 0 and 1, with a count of 2. The mask may pick at most MostLights, which is all the arrays
// hold.
void ScenePainter::ApplyLights(const SceneDraws& draws, std::uint32_t lights) {
    std::array<Vector3, SceneDraws::MostLights> directions{}, colors{};
    int count = 0;
    const std::span<const SceneLight> all = draws.GetLights();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!((lights >> i) & 1u)) continue;
        directions[static_cast<std::size_t>(count)] = all[i].direction;
        colors[static_cast<std::size_t>(count)] = Vector3(all[i].color.r, all[i].color.g, all[i].color.b);
        ++count;
    }
    glUniform1i(_uniforms.lightCount, count);
    // Sends the whole arrays each time; the shader stops at lightCount, so the zeroed slots are
    // not read.
    glUniform3fv(_uniforms.lightDirections, SceneDraws::MostLights, glm::value_ptr(directions[0]));
    glUniform3fv(_uniforms.lightColors, SceneDraws::MostLights, glm::value_ptr(colors[0]));
}

void ScenePainter::KeepDepth(Camera& camera, RenderTexture& target) {
    if (camera.GetDepthTextureMode() != DepthTextureMode::Depth) return;
    Ref<DepthTexture>& depth = camera._depthTexture;
    // A change of the target's size makes a new texture object, while an unchanged size reuses the
    // old one.
    if (!Alive(depth) || depth->GetSize() != target.GetSize()) depth = Make<DepthTexture>(target.GetSize());
    depth->CopyFrom(target);
}

}  // namespace Engine
