/*
 * Uploads the vertices and indexes of a draw list in one go, then makes one indexed draw call for
 * each batch, after setting its texture, uniforms, blending, scissor box and stencil state.
 * Colours are multiplied by their alpha before blending, and the blend functions count on that.
 * Masks are counted in the stencil buffer: drawing a mask raises or lowers the count, and other
 * graphics pass only where the count equals their depth.
 */
#include "engine/graphics/FlatPainter.h"

#include <GLES3/gl3.h>

#include "engine/graphics/PictureTexture.h"

namespace Engine {
namespace {

// Turns pixels into clip space: on a target 200 wide, x = 150 becomes 150 / 200 * 2 - 1 = 0.5. The
// colour is premultiplied here, to match the texels that `PictureTexture` premultiplies on upload.
constexpr std::string_view VertexShader = R"(
uniform vec2 targetSize;
uniform vec4 tint;
uniform float vertexColorWeight;
uniform vec4 uvScaleOffset;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;

void main() {
    uv = vertexUv * uvScaleOffset.xy + uvScaleOffset.zw;
    color = mix(vec4(1.0), vertexColor, vertexColorWeight) * tint;
    color.rgb *= color.a;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// A discarded pixel leaves the stencil alone too, which is how a mask takes the shape of its
// picture. Mixing towards grey works on premultiplied colours, since both ends of the mix carry
// the same factor of alpha.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
uniform float saturation;
uniform float leastAlpha;
in vec2 uv;
in vec4 color;
out vec4 result;

void main() {
    vec4 texel = texture(picture, uv);
    if (texel.a < leastAlpha) discard;
    result = texel * color;
    result.rgb = mix(vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), result.rgb, saturation);
})";

/// A mask covers the pixels where its picture is at least this opaque.
constexpr float MaskThreshold = 0.5f;

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's way to take an offset.
}

// Replaces the whole storage of the buffer, so the number of items may differ from call to call.
template <class T>
void Fill(GLenum kind, GpuHandle& buffer, const std::vector<T>& items) {
    glBindBuffer(kind, buffer.Get());
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

// The source factor is GL_ONE because the colour already holds its alpha: half-transparent red,
// (0.5, 0, 0, 0.5), over white gives (1, 0.5, 0.5). Additive drawing leaves the alpha of the
// target as it was.
void ApplyBlending(Blending blending) {
    switch (blending) {
        case Blending::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Blending::Opaque: return glBlendFunc(GL_ONE, GL_ZERO);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void ApplyClipping(const DrawList::Style& style) {
    using enum DrawList::Masking;
    // The edges are rounded, not the size, so clips that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, which is 11 wide.
    const PixelSize min = glm::round(style.clip.Min()), max = glm::round(style.clip.Max());
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    // A mask at depth 0 needs the test as well, because OpenGL changes no stencil values while it
    // is off.
    style.maskDepth > 0 || style.masking != Keep ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, style.maskDepth, UINT8_MAX);
    // Only pixels whose count equals the depth are changed: `Add` at depth 0 raises 0 to 1, and
    // `Remove` at depth 1 lowers it to 0 again.
    glStencilOp(GL_KEEP, GL_KEEP, style.masking == Add ? GL_INCR : style.masking == Remove ? GL_DECR : GL_KEEP);
    // An invisible mask writes no colour but still changes the count.
    glColorMask(style.isVisible, style.isVisible, style.isVisible, style.isVisible);
}

}  // namespace

FlatPainter::FlatPainter()
    : _program(VertexShader, FragmentShader),
      _targetSize(_program.FindUniform("targetSize")),
      _tint(_program.FindUniform("tint")),
      _saturation(_program.FindUniform("saturation")),
      _leastAlpha(_program.FindUniform("leastAlpha")),
      _vertexColorWeight(_program.FindUniform("vertexColorWeight")),
      _uvScaleOffset(_program.FindUniform("uvScaleOffset")) {
    // The vertex array records which buffer each attribute reads at the time of
    // glVertexAttribPointer, so `_vertices` must be bound before those calls. `Paint` then has to
    // bind only the layout to get all three attributes back.
    glBindVertexArray(_layout.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), Offset(offsetof(FlatVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), Offset(offsetof(FlatVertex, uv)));
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FlatVertex), Offset(offsetof(FlatVertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void FlatPainter::Paint(const DrawList& list, RenderTexture& target) {
    target.Activate();
    _program.Use();
    glUniform2f(_targetSize, static_cast<float>(target.GetSize().x), static_cast<float>(target.GetSize().y));
    // Must come before the indexes are filled, as the binding of the index buffer belongs to the
    // vertex array that is bound.
    glBindVertexArray(_layout.Get());
    Fill(GL_ARRAY_BUFFER, _vertices, list.GetMesh().vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indexes, list.GetMesh().indexes);

    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.GetBatches()) {
        Apply(batch.style);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    // Turns the stencil test off and colour writes on again; after an invisible mask, later clears
    // would otherwise write no colour. The scissor box it sets has no effect once the test goes
    // off below.
    ApplyClipping({});
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void FlatPainter::Apply(const DrawList::Style& style) {
    const Material* material = style.material;
    // The graphic's own picture wins over the material's. With neither, or one no longer alive, a
    // white texel leaves just the tint and the vertex colour.
    Texture* texture = style.texture ? style.texture : material ? material->texture.get() : nullptr;
    (Alive(texture) ? texture : PictureTexture::White().get())->Bind();

    const Color tint = material ? material->color : Color::White;
    glUniform4f(_tint, tint.r, tint.g, tint.b, tint.a);
    glUniform1f(_saturation, material ? material->saturation : 1);
    // Clamped because the shader's mix would run past both colours for a weight outside 0..1.
    glUniform1f(_vertexColorWeight, material ? Clamp01(material->vertexColorWeight) : 1);
    const Vector2 scale = material ? material->textureScale : Vector2(1);
    const Vector2 offset = material ? material->textureOffset : Vector2(0);
    glUniform4f(_uvScaleOffset, scale.x, scale.y, offset.x, offset.y);
    // With 0 no pixel is discarded, so ordinary graphics keep their faint edges.
    glUniform1f(_leastAlpha, style.masking == DrawList::Masking::Keep ? 0 : MaskThreshold);
    ApplyBlending(material ? material->blending : Blending::Alpha);
    ApplyClipping(style);
}

}  // namespace Engine
