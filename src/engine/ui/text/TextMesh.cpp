/*
 * Keeps a mesh of glyph quads in step with a text and its settings. Setters only mark it dirty;
 * GetMesh, which also runs late in each frame, rebuilds when something changed or when the atlas
 * has started afresh since the last build. Build lays the text out through TextLayout and refills
 * the same mesh object, so whoever shares that mesh sees the new contents.
 */
#include "engine/ui/text/TextMesh.h"

#include <algorithm>

#include "engine/core/FieldList.h"
#include "engine/graphics/Bitmap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Unicode.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

const Registration<TextMesh> TextMeshRegistration;

constexpr int SmallestFontSize = 1;

// Anchors count row by row, three to a row, so 4 is in column 1, the centre.
int ColumnOf(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}

}  // namespace

std::span<const EnumEntry> EnumEntries(TextAlignment) {
    using enum TextAlignment;
    static constexpr EnumEntry Entries[] = {{"Left", Left}, {"Center", Center}, {"Right", Right}};
    return Entries;
}

void TextMesh::SetFontSize(int size) {
    Change(_settings.fontSize, std::max(size, SmallestFontSize));
}

const Ref<Mesh>& TextMesh::GetMesh() {
    RequireAlive();
    // The atlas's fresh start voids every place in it.
    if (_isDirty || _builtGeneration != GlyphAtlas::Get().GetGeneration()) Build();
    return _mesh;
}

// The alignment inside `_settings` is not listed, as Build derives it from `_anchor` and
// `_alignment`.
void TextMesh::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("text", _text).Add("font", _settings.font).Add("fontSize", _settings.fontSize);
    fields.Add("fontStyle", _settings.fontStyle).Add("anchor", _anchor).Add("alignment", _alignment);
    fields.Add("characterSize", _characterSize).Add("lineSpacing", _settings.lineSpacing);
    fields.Add("richText", _settings.richText).Add("color", _color).Add("offsetZ", _offsetZ);
}

std::vector<const Type*> TextMesh::GetRequiredComponents() const {
    return {&TypeOf<MeshRenderer>()};
}

void TextMesh::OnCreate() {
    _mesh = Make<Mesh>();
    _mesh->SetName("Text");
    _material = Make<Material>();
    _material->isLit = false;
    // Lets the text be seen from both sides.
    _material->culling = FaceCulling::Off;
    _material->blending = Blending::Alpha;
}

void TextMesh::OnEnable() {
    GetSceneObject().GetOrAddComponent<MeshFilter>()->SetSharedMesh(GetMesh());
    const auto renderer = GetSceneObject().GetComponent<MeshRenderer>();
    // Fills in a material only where there is none alive, so one that was set on the renderer
    // stays.
    if (renderer && !Alive(renderer->GetSharedMaterial())) renderer->SetSharedMaterial(_material);
}

void TextMesh::OnDisable() {
    const auto filter = GetSceneObject().GetComponent<MeshFilter>();
    // The filter may have been given another mesh meanwhile, which is not this object's to remove.
    if (filter && filter->GetSharedMesh() == _mesh) filter->SetSharedMesh(nullptr);
}

void TextMesh::Build() {
    _isDirty = false;
    // A size that came in through ListFields has not passed the limit in SetFontSize.
    _settings.fontSize = std::max(_settings.fontSize, SmallestFontSize);
    // Laid out about a point, in glyph pixels, with the anchor's row and the alignment's column; then moved across so
    // that the point is where the anchor says on the block, and scaled so that a line is `characterSize` high.
    const int column = static_cast<int>(_alignment);
    // For the middle centre anchor, 4, and left alignment this gives 4 - 1 + 0 = 3, the middle
    // left.
    _settings.alignment = static_cast<TextAnchor>(static_cast<int>(_anchor) - ColumnOf(_anchor) + column);
    const TextLayout layout(ToUtf16(_text, IllFormed::Replace), _settings, Rect{0, 0, 0, 0}, 1, _color);
    // In the same example the lines start at the point and run right, so the block moves by (0 -
    // 1) / 2, half its width to the left.
    const float across = static_cast<float>(column - ColumnOf(_anchor)) / 2 * layout.GetSize().x;
    const std::vector<FlatVertex> vertices = layout.BuildVertices();
    // Read after BuildVertices, since drawing the glyphs may itself restart the atlas. An earlier
    // reading would make the new mesh seem outdated.
    _builtGeneration = GlyphAtlas::Get().GetGeneration();
    _material->texture = GlyphAtlas::Get().GetTexture();

    // The layout's own size is used, as it may have been limited. At size 32 and a character size
    // of 1, a glyph pixel is 1/32 of a unit.
    const float scale = _characterSize / static_cast<float>(layout.GetFontSize());
    _mesh->positions.clear();
    _mesh->uvs.clear();
    _mesh->colors.clear();
    _mesh->normals.clear();
    std::vector<std::int32_t> triangles;
    // The last four are for the end of the text, not for drawing.
    for (std::size_t first = 0; first + 4 < vertices.size(); first += 4) {
        const auto corner = static_cast<std::int32_t>(_mesh->positions.size());
        for (std::size_t i = first; i < first + 4; ++i) {
            const FlatVertex& vertex = vertices[i];
            // The z offset is in the object's units already and is not scaled.
            _mesh->positions.emplace_back((vertex.position + Vector2(across, 0)) * scale, _offsetZ);
            _mesh->uvs.push_back(vertex.uv);
            _mesh->colors.push_back(vertex.color.ToColor());
            _mesh->normals.push_back(-Axis::Forward);
        }
        // Each quad has four vertices of its own, cut along one diagonal: from corner 4 the
        // triangles are 4, 5, 6 and 4, 6, 7.
        triangles.insert(triangles.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    _mesh->SetTriangles(0, std::move(triangles));
}

}  // namespace Engine
