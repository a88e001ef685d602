#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"

namespace Engine {

enum class Blending { Alpha, Additive, Opaque };
std::span<const EnumEntry> EnumEntries(Blending);

/// Which faces of a 3D surface are left out.
enum class FaceCulling { Back, Front, Off };
std::span<const EnumEntry> EnumEntries(FaceCulling);

/// How a surface is drawn.
///
/// Besides its fields it carries shader properties by name. The well-known names are its fields: "_Color" is `color`,
/// "_MainTex" is `texture` with `textureOffset` and `textureScale`, "_Saturation" is `saturation` and
/// "_VertexColorWeight" is `vertexColorWeight`. Other names are kept for whoever reads them back. Of its keywords the
/// painters honour `UnlitKeyword` and `NoFogKeyword`; others are plain names.
class Material final : public EngineObject {
public:
    static constexpr std::string_view ColorName = "_Color", TextureName = "_MainTex", SaturationName = "_Saturation",
                                      VertexColorWeightName = "_VertexColorWeight";

    /// Shows the colours as they are, as `isLit` off does.
    static constexpr std::string_view UnlitKeyword = "UNLIT";
    /// Leaves a lit surface clear of the scene's fog.
    static constexpr std::string_view NoFogKeyword = "FOG_OFF";

    /// Both painters draw a material in one forward pass.
    static constexpr int PassCount = 1;
    static constexpr std::string_view ForwardPass = "Forward";

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    /// Multiplies what is drawn.
    Color color = Color::White;

    /// For a graphic that has no picture of its own.
    Ref<Texture> texture;

    /// Texture coordinates are multiplied by the scale and then moved by the offset, in the interface and in 3D, for
    /// the graphic's own picture as for `texture`.
    Vector2 textureOffset{0};
    Vector2 textureScale{1};

    Blending blending = Blending::Alpha;

    /// 0 is grey, as for what cannot be used.
    float saturation = 1;

    /// How much the colour of the vertices counts, from 0 to 1: at 0 a graphic shows its texture whatever its colour.
    float vertexColorWeight = 1;

    // What the interface ignores: in 3D, an opaque material draws before the blended ones.

    /// Takes the scene's lights and fog; otherwise it shows its colours as they are.
    bool isLit = true;
    FaceCulling culling = FaceCulling::Back;

    /// The same number for the same name for the whole run, for the look-ups by number.
    static int PropertyToId(std::string_view name);
    /// The name of a number from `PropertyToId`, or empty.
    static std::string IdToProperty(int id);

    /// A well-known name, or one that was set, of any kind.
    bool HasProperty(std::string_view name) const;

    /// 0 for a name that holds no number.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// Colours and vectors share their names: a colour is a vector of red, green, blue and alpha. Zero when unset.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);

    /// Null when unset.
    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> value);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);

    /// The names of every texture property, the main one first.
    std::vector<std::string> GetTexturePropertyNames() const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// In the order of their names.
    const std::vector<std::string>& GetKeywords() const { return _keywords; }
    void SetKeywords(std::vector<std::string> keywords);

    /// Whether the 3D painter lights it and fogs it: `isLit` and the keywords together.
    bool TakesLight() const { return isLit && !_isUnlit; }
    bool TakesFog() const { return TakesLight() && !_isFogOff; }

    /// Empty for a pass that does not exist.
    static std::string GetPassName(int pass);
    /// -1 when there is no pass of that name.
    static int FindPass(std::string_view name);

    /// Takes every field, property and keyword of `other`.
    void CopyPropertiesFrom(const Material& other);

private:
    struct NamedTexture {
        Ref<Texture> texture;
        Vector2 offset{0}, scale{1};
    };

    NamedTexture& TextureEntry(std::string_view name);
    const NamedTexture* FindTexture(std::string_view name) const;
    void OnKeywordsChanged();

    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Vector4, std::less<>> _vectors;
    std::map<std::string, NamedTexture, std::less<>> _textures;
    std::vector<std::string> _keywords;
    bool _isUnlit = false, _isFogOff = false;
};

}  // namespace Engine
