/*
 * Draws text in which quad tags stand for pictures. SetVerticesDirty prepares the text and finds
 * its tags, BuildMesh lets the base lay out the characters and blanks those of the tags,
 * CalcQuadTag puts a picture where each tag begins, and DrawSprite sends these as one mesh to the
 * renderer of the attached SpriteGraphic. The steps share _listTagInfor and _listSprite, and they
 * hold together only while tag positions, in UTF-16 units, match the quads of the mesh.
 */
#include "widgets/sprites/SpriteText.h"

#include "engine/core/FieldList.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Parse.h"
#include "engine/text/Unicode.h"
#include "engine/ui/text/Font.h"
#include "framework/pools/ListPool.h"
#include "resources/LanguageManager.h"
#include "widgets/sprites/SpriteAsset.h"
#include "widgets/sprites/SpriteGraphic.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<SpriteText> SpriteTextRegistration;

using Engine::Regex;

// Each UTF-16 unit of the text is taken to own four vertices, so the unit at index i begins at
// vertex 4 * i.
constexpr int VerticesPerUnit = 4;

/// The lower left corner of a unit's quad.
constexpr int LowerLeft = 3;

Engine::Rect FindRect(const SpriteAsset& sheet, const std::string& name, SpriteGraphic::IndexType indexType) {
    const List<Ref<SpriteInfo>>& entries = *sheet.listSpriteInfo;
    const auto rectOf = [&](std::size_t index) { return entries[index] ? entries[index]->rect : Engine::Rect(); };
    // Reads entry 0 unchecked, so the sheet must not be empty; CalcQuadTag sees to that. It is the
    // answer for a name or number that is not found.
    Engine::Rect rect = rectOf(0);
    if (indexType == SpriteGraphic::IndexType::ByName) {
        // Compares the exact case and lets the last match win, unlike SpriteAsset::GetSpriteById,
        // which ignores case and takes the first.
        for (std::size_t index = 0; index < entries.size(); ++index)
            if (entries[index] && entries[index]->id == name) rect = rectOf(index);
        return rect;
    }
    const std::optional<int> index = Engine::TryParse<int>(name);
    return index && *index >= 0 && *index < sheet.GetCount() ? rectOf(*index) : rect;
}

}  // namespace

// Group 1 is the name and group 2 the size, two digits from 10 to 49. The name may hold spaces and
// line breaks.
const Regex SpriteText::SpriteTagRegex(R"(<quad[ \t]+name=(.+?)[ \t]+size=([1-4][0-9])[ \t]*/>)",
                                       Regex::Dot::MatchesLineBreaks);
const Regex SpriteText::SpriteTempTagRegex(R"(\[quad[ \t]+name=(.+?)[ \t]+size=([1-4][0-9])[ \t]*/\])",
                                           Regex::Dot::MatchesLineBreaks);
// Matches what broken tags leave behind, and its groups save the neighbouring character: replaced
// by "$1$2", "a quad b>" becomes "a " and "<x/y" becomes "y".
const Regex SpriteText::SpriteTempTrimTagRegex(R"(([^<])quad[^>]+>|<[^<]+/([^>]))", Regex::Dot::MatchesLineBreaks);

std::vector<SpriteTagInfor> SpriteText::FindTags(std::string_view text) {
    std::vector<SpriteTagInfor> tags;
    // Searched as UTF-16 and not as bytes, because the index and length are later multiplied into
    // vertex positions.
    for (const Regex::Match& match : SpriteTagRegex.FindAll(Engine::ToUtf16(text, Engine::IllFormed::Replace))) {
        // The pattern has already made sure of two digits. One number serves as both width and
        // height.
        const auto size = static_cast<float>(Engine::Parse<int>(Engine::ToUtf8(match[2].text)));
        tags.push_back({Engine::ToUtf8(match[1].text, Engine::IllFormed::Replace), static_cast<int>(match[0].index),
                        Vector2(size), static_cast<int>(match[0].text.size())});
    }
    return tags;
}

void SpriteText::SetSpriteGraphic(const Ref<SpriteGraphic>& spriteGraphic) {
    _spriteGraphic = spriteGraphic;
    if (!Alive(spriteGraphic)) return;
    _spriteCanvasRenderer = Share(&spriteGraphic->GetRenderer());
    // The sheet is taken over at this moment only; another one given to the graphic later needs a
    // new call.
    spriteAsset = spriteGraphic->spriteAsset;
    Refresh();
}

void SpriteText::Refresh() {
    SetVerticesDirty();
    SetLayoutDirty();

    // Switching it off and on would wake a text that was switched off on purpose.
    if (!IsEnabled()) return;
    SetEnabled(false);
    SetEnabled(true);
}

void SpriteText::SetVerticesDirty() {
    UiText::SetVerticesDirty();
    const LanguageManager& language = *LanguageManager::Instance();
    // SpriteGraphic refreshes the text about twice a second, so unchanged text is not searched
    // again. The alignment counts as well, since it can change while the text does not.
    if (_readText == GetText() && _readAlignment == language.GetTextAlignment() && !_tempText.empty()) return;
    _readText = GetText();
    _readAlignment = language.GetTextAlignment();
    try {
        _tempText = language.DealArabicAroundTags(_readText);
        // Searches the prepared text, as the Arabic handling may have moved the tags from where
        // they were in the original.
        _listTagInfor = FindTags(_tempText);
    } catch (const Error&) {
        // Both are reset together, since the failure may come after _tempText was already
        // replaced. The text then goes without pictures.
        _tempText = _readText;
        _listTagInfor.clear();
    }
}

void SpriteText::ListFields(FieldList& fields) {
    UiText::ListFields(fields);
    fields.Add("spriteAsset", spriteAsset);
}

void SpriteText::BuildMesh(Engine::FlatMesh& toFill) {
    if (!Alive(GetSettings().font) && !Engine::Font::GetDefault()) return;
    UiText::BuildMesh(toFill);

    std::vector<Engine::FlatVertex>& vertices = toFill.vertices;
    for (const SpriteTagInfor& tag : _listTagInfor) {
        // A tag at 2 with 23 units covers vertices 8 to 99. The mesh can hold fewer than the text
        // calls for, hence the limit.
        const std::size_t end =
            std::min(VerticesPerUnit * static_cast<std::size_t>(tag.index + tag.Length), vertices.size());
        // With one texture point for all corners the characters of the tag lose their shape. Their
        // positions stay, because CalcQuadTag reads them next.
        for (std::size_t v = VerticesPerUnit * static_cast<std::size_t>(tag.index); v < end; ++v) vertices[v].uv = {};
    }
    CalcQuadTag(vertices);
    DrawSprite();
}

void SpriteText::Release() {
    UiText::Release();
    _spriteGraphic = nullptr;
    _spriteCanvasRenderer = nullptr;
}

void SpriteText::CalcQuadTag(const std::vector<Engine::FlatVertex>& verts) {
    _listSprite.clear();
    const SpriteGraphic::IndexType indexType =
        Alive(_spriteGraphic) ? _spriteGraphic->indexType : SpriteGraphic::IndexType::ByIndex;
    for (const SpriteTagInfor& tag : _listTagInfor) {
        const std::size_t j = VerticesPerUnit * static_cast<std::size_t>(tag.index) + LowerLeft;
        // Tags come in text order, so once one begins past the mesh the later ones do too.
        if (j >= verts.size()) break;
        const Vector3 p(verts[j].position, 0);
        // Corners run lower left, upper right, lower right, upper left, starting from the tag's
        // first unit; a tag at 2 reads vertex 11. The uv list below must keep this order.
        InlineSpriteInfor sprite{
            p, {p, p + Vector3(tag.size, 0), p + Vector3(tag.size.x, 0, 0), p + Vector3(0, tag.size.y, 0)}};
        if (!Alive(spriteAsset) || spriteAsset->GetCount() == 0) break;

        const Engine::Rect r = FindRect(*spriteAsset, tag.name, indexType);
        const Ref<Engine::Texture>& texture = spriteAsset->texSource;
        // A missing or zero-sized texture leaves the uv at its default and avoids dividing by
        // zero. In a texture 256 wide, a rect from 64 to 128 gives 0.25 to 0.5.
        if (const Vector2 side = Alive(texture) ? Vector2(texture->GetSize()) : Vector2(); side.x > 0 && side.y > 0) {
            const Vector2 min = r.Min() / side, max = r.Max() / side;
            sprite.uv = {min, max, Vector2(max.x, min.y), Vector2(min.x, max.y)};
        }
        _listSprite.push_back(sprite);
    }
}

void SpriteText::DrawSprite() {
    // Until a graphic is attached there is no renderer to draw on.
    if (!Alive(_spriteCanvasRenderer)) return;
    _spriteMesh.Clear();
    const Ref<List<Vector3>> positions = ListPool<Vector3>::Instance()->Create();
    const Ref<List<Vector2>> uvs = ListPool<Vector2>::Instance()->Create();
    const Ref<List<int>> triangles = ListPool<int>::Instance()->Create();
    for (const InlineSpriteInfor& sprite : _listSprite) {
        positions->insert(positions->end(), sprite.vertices.begin(), sprite.vertices.end());
        uvs->insert(uvs->end(), sprite.uv.begin(), sprite.uv.end());
        triangles->insert(triangles->end(), sprite.triangles.begin(), sprite.triangles.end());
    }
    // The indexes copied above only provide the room, six for a picture, and are overwritten here.
    // The second picture has k = 6 and a = 4, giving 4, 5, 6 and 5, 4, 7: two triangles with the
    // same winding that share the diagonal.
    for (std::size_t k = 0; k < triangles->size(); k += 6) {
        const int a = static_cast<int>(k / 6 * 4);
        std::ranges::copy(std::array{a, a + 1, a + 2, a + 1, a, a + 3},
                          triangles->begin() + static_cast<std::ptrdiff_t>(k));
    }

    const Engine::Pixel white = Engine::Pixel::From(Engine::Color::White);
    for (std::size_t i = 0; i < positions->size(); ++i)
        _spriteMesh.vertices.push_back({(*positions)[i], (*uvs)[i], white});
    _spriteMesh.indexes.assign(triangles->begin(), triangles->end());
    // The lists go back to the pool only after their contents are in _spriteMesh.
    ListPool<Vector3>::Instance()->Store(positions);
    ListPool<Vector2>::Instance()->Store(uvs);
    ListPool<int>::Instance()->Store(triangles);

    // Set even when no picture was found, so that the earlier ones disappear. _spriteMesh is kept
    // for SpriteGraphic::BuildMesh.
    _spriteCanvasRenderer->mesh = _spriteMesh;
    if (Alive(_spriteGraphic)) _spriteGraphic->UpdateMaterial();
}

}  // namespace Tovarin::Qor::UI
