/*
 * Stores the look of a surface in plain fields and in three maps of named properties. Getters and
 * setters send the well-known names to the fields, so these never enter the maps and both ways of
 * access see one value. Keywords are kept sorted and without duplicates, and each change to them
 * ends in `OnKeywordsChanged`, which refreshes the flags behind `TakesLight` and `TakesFog`.
 */
#include "engine/graphics/Material.h"

#include <algorithm>

#include "engine/core/FieldList.h"
#include "engine/core/Lasting.h"

namespace Engine {
namespace {

const Registration<Material> MaterialRegistration;

// The two grow together: `names[id]` is the name that `ids` maps to `id`.
struct PropertyIds {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

Vector4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Color ToColor(Vector4 vector) {
    return {vector.x, vector.y, vector.z, vector.w};
}

}  // namespace

std::span<const EnumEntry> EnumEntries(Blending) {
    using enum Blending;
    // Static, because the returned span points into it.
    static constexpr EnumEntry Entries[] = {{"Alpha", Alpha}, {"Additive", Additive}, {"Opaque", Opaque}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(FaceCulling) {
    using enum FaceCulling;
    static constexpr EnumEntry Entries[] = {{"Back", Back}, {"Front", Front}, {"Off", Off}};
    return Entries;
}

// Properties held in the maps are not listed, only the fields and the keywords.
void Material::ListFields(FieldList& fields) {
    fields.Add("color", color).Add("texture", texture).Add("blending", blending).Add("saturation", saturation);
    fields.Add("vertexColorWeight", vertexColorWeight).Add("isLit", isLit).Add("culling", culling);
    fields.Add("textureOffset", textureOffset).Add("textureScale", textureScale).Add("keywords", _keywords);
}

// The list may have been filled in any order and with duplicates, which would break the binary
// searches; this sorts it and updates the flags.
void Material::OnFieldsChanged() {
    SetKeywords(std::move(_keywords));
}

// Numbers are given from 0 in the order in which names are first asked for, so they may differ
// between runs and should not be saved.
int Material::PropertyToId(std::string_view name) {
    PropertyIds& table = Lasting<PropertyIds>();
    if (const auto found = table.ids.find(name); found != table.ids.end()) return found->second;
    const auto id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

std::string Material::IdToProperty(int id) {
    const PropertyIds& table = Lasting<PropertyIds>();
    if (id < 0 || static_cast<std::size_t>(id) >= table.names.size()) return {};
    return table.names[static_cast<std::size_t>(id)];
}

// The well-known names always count as present. A named texture counts from the moment its
// texture, offset or scale is set, even if the texture is null.
bool Material::HasProperty(std::string_view name) const {
    return name == ColorName || name == TextureName || name == SaturationName || name == VertexColorWeightName ||
           _floats.contains(name) || _vectors.contains(name) || _textures.contains(name);
}

// Looks among the numbers only, so a name that was set as a vector or a texture reads as 0 here.
float Material::GetFloat(std::string_view name) const {
    if (name == SaturationName) return saturation;
    if (name == VertexColorWeightName) return vertexColorWeight;
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == SaturationName) {
        saturation = value;
    } else if (name == VertexColorWeightName) {
        // The value is stored as given; `FlatPainter` clamps it when drawing.
        vertexColorWeight = value;
    } else if (const auto found = _floats.find(name); found != _floats.end()) {
        found->second = value;
    } else {
        // A string is built only for a new name; the maps compare with std::less<>, which finds a
        // string_view directly.
        _floats.emplace(std::string(name), value);
    }
}

Color Material::GetColor(std::string_view name) const {
    return ToColor(GetVector(name));
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, ToVector(value));
}

Vector4 Material::GetVector(std::string_view name) const {
    if (name == ColorName) return ToVector(color);
    const auto found = _vectors.find(name);
    return found == _vectors.end() ? Vector4(0) : found->second;
}

// `SetColor` ends here as well, so a colour set under a name can be read back as a vector and the
// other way round.
void Material::SetVector(std::string_view name, Vector4 value) {
    if (name == ColorName) {
        color = ToColor(value);
    } else if (const auto found = _vectors.find(name); found != _vectors.end()) {
        found->second = value;
    } else {
        _vectors.emplace(std::string(name), value);
    }
}

// Unlike `TextureEntry`, adds nothing, so getters do not make a property exist. The pointer leads
// into the map and must not be kept past `CopyPropertiesFrom`, which replaces the entries.
const Material::NamedTexture* Material::FindTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : &found->second;
}

// A new entry starts with no texture, offset 0 and scale 1, so the three parts can be set in any
// order without losing one another.
Material::NamedTexture& Material::TextureEntry(std::string_view name) {
    if (const auto found = _textures.find(name); found != _textures.end()) return found->second;
    return _textures.emplace(std::string(name), NamedTexture()).first->second;
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    if (name == TextureName) return texture;
    const NamedTexture* found = FindTexture(name);
    return found ? found->texture : nullptr;
}

void Material::SetTexture(std::string_view name, Ref<Texture> value) {
    if (name == TextureName) {
        texture = std::move(value);
        return;
    }
    TextureEntry(name).texture = std::move(value);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    if (name == TextureName) return textureOffset;
    const NamedTexture* found = FindTexture(name);
    return found ? found->offset : Vector2(0);
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    if (name == TextureName) {
        textureOffset = offset;
        return;
    }
    TextureEntry(name).offset = offset;
}

// The default is 1, not 0, as a scale of 0 would shrink the whole picture to one texel.
Vector2 Material::GetTextureScale(std::string_view name) const {
    if (name == TextureName) return textureScale;
    const NamedTexture* found = FindTexture(name);
    return found ? found->scale : Vector2(1);
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    if (name == TextureName) {
        textureScale = scale;
        return;
    }
    TextureEntry(name).scale = scale;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> names{std::string(TextureName)};
    // The map is ordered, so the names after the main one come sorted. Entries with only an offset
    // or a scale are included.
    for (const auto& [name, entry] : _textures) names.push_back(name);
    return names;
}

void Material::EnableKeyword(std::string_view keyword) {
    // The first place not less than the keyword tells whether it is there and, if not, where it
    // belongs: "B" goes between "A" and "C". Inserting there keeps the list sorted without sorting
    // again.
    const auto place = std::ranges::lower_bound(_keywords, keyword);
    if (place != _keywords.end() && *place == keyword) return;
    _keywords.emplace(place, keyword);
    OnKeywordsChanged();
}

void Material::DisableKeyword(std::string_view keyword) {
    const auto place = std::ranges::lower_bound(_keywords, keyword);
    // An absent keyword changes nothing. The comparison is needed because lower_bound may stop at
    // a later name.
    if (place == _keywords.end() || *place != keyword) return;
    _keywords.erase(place);
    OnKeywordsChanged();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    // Relies on the list being sorted.
    return std::ranges::binary_search(_keywords, keyword);
}

void Material::SetKeywords(std::vector<std::string> keywords) {
    // Sorting comes first, because std::unique drops only equal neighbours: B, A, B becomes A, B,
    // B and then A, B. Empty names are dropped last.
    std::ranges::sort(keywords);
    keywords.erase(std::unique(keywords.begin(), keywords.end()), keywords.end());
    std::erase(keywords, std::string());
    _keywords = std::move(keywords);
    OnKeywordsChanged();
}

// Keeps the answers as flags, so that the painters' questions need no search. Any new code that
// changes `_keywords` must call this.
void Material::OnKeywordsChanged() {
    _isUnlit = IsKeywordEnabled(UnlitKeyword);
    _isFogOff = IsKeywordEnabled(NoFogKeyword);
}

std::string Material::GetPassName(int pass) {
    return pass == 0 ? std::string(ForwardPass) : std::string();
}

int Material::FindPass(std::string_view name) {
    return name == ForwardPass ? 0 : -1;
}

// Lists each member by hand, so a new field has to be added here too. Named properties that
// `other` lacks disappear, since the maps are replaced, not merged.
void Material::CopyPropertiesFrom(const Material& other) {
    if (&other == this) return;
    color = other.color;
    texture = other.texture;
    textureOffset = other.textureOffset;
    textureScale = other.textureScale;
    blending = other.blending;
    saturation = other.saturation;
    vertexColorWeight = other.vertexColorWeight;
    isLit = other.isLit;
    culling = other.culling;
    _floats = other._floats;
    _vectors = other._vectors;
    _textures = other._textures;
    _keywords = other._keywords;
    // The copied list is already sorted; only the flags have to follow.
    OnKeywordsChanged();
}

}  // namespace Engine
