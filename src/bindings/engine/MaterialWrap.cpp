/*
 * Offers materials to Lua, including a copy constructor and access to shader properties by name or
 * by number. The engine's accessors take names, so each overload that takes a number first turns
 * it back into a name through Named and then calls the same accessor. Both ways of copying a
 * material end in CopyPropertiesFrom, after Require has checked the source.
 */
#include "bindings/Unit.h"
#include "engine/graphics/Material.h"

namespace Bindings {
namespace {

/// A property's number from `PropertyToId` back to its name; an unknown number names nothing.
std::string Named(int id) {
    // The result is an owned string. In the lambdas below it is a temporary that lives until the
    // whole accessor call has ended, so it may be passed on even as a view.
    return Material::IdToProperty(id);
}

// Serves as the constructor that takes another material: it makes a fresh one and fills it, so
// what the new material shares with the source is decided by CopyPropertiesFrom alone.
Ref<Material> CopyOf(const Ref<Material>& other) {
    auto material = Make<Material>();
    // Require turns the Ref into the object that CopyPropertiesFrom works on, and its text names
    // the argument for the error.
    material->CopyPropertiesFrom(Require(other, "the material"));
    return material;
}

}  // namespace

// A script can look a number up once with PropertyToId and reuse it: GetColor(id) becomes
// GetColor(Named(id)), the same path as GetColor(name). The number therefore saves no look-up in
// the engine, as it is translated on each call. Texture offsets and scales are offered by name
// alone. A new accessor that should accept both needs two entries, one of them with a lambda
// around Named.
BRASCA_UNIT(Engine_MaterialWrap) {
    // The pass count, GetPassName and FindPass are static in C++, yet scripts reach them through a
    // material, which is why their lambdas take one and ignore it. The two keyword constants are
    // copied into std::string before they are handed over.
    lua.Class<Material, EngineObject>("Material")
        .Constructor(New<>())
        .Constructor(CopyOf, Names("other"))
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("textureOffset", &Material::textureOffset)
        .Field("textureScale", &Material::textureScale)
        .Field("blending", &Material::blending)
        .Field("saturation", &Material::saturation)
        .Field("vertexColorWeight", &Material::vertexColorWeight)
        .Field("isLit", &Material::isLit)
        .Field("culling", &Material::culling)
        .Property("shaderKeywords", &Material::GetKeywords, &Material::SetKeywords)
        .Property("passCount", [](const Material&) { return Material::PassCount; })
        .Function("PropertyToId", &Material::PropertyToId, Names("name"))
        .Method("HasProperty", &Material::HasProperty, Names("name"))
        .Method(
            "HasProperty", [](const Material& self, int id) { return self.HasProperty(Named(id)); }, Names("id"))
        .Method("GetFloat", &Material::GetFloat, Names("name"))
        .Method(
            "GetFloat", [](const Material& self, int id) { return self.GetFloat(Named(id)); }, Names("id"))
        .Method("SetFloat", &Material::SetFloat, Names("name", "value"))
        .Method(
            "SetFloat", [](Material& self, int id, float value) { self.SetFloat(Named(id), value); },
            Names("id", "value"))
        .Method("GetColor", &Material::GetColor, Names("name"))
        .Method(
            "GetColor", [](const Material& self, int id) { return self.GetColor(Named(id)); }, Names("id"))
        .Method("SetColor", &Material::SetColor, Names("name", "value"))
        .Method(
            "SetColor", [](Material& self, int id, Color value) { self.SetColor(Named(id), value); },
            Names("id", "value"))
        .Method("GetVector", &Material::GetVector, Names("name"))
        .Method(
            "GetVector", [](const Material& self, int id) { return self.GetVector(Named(id)); }, Names("id"))
        .Method("SetVector", &Material::SetVector, Names("name", "value"))
        .Method(
            "SetVector", [](Material& self, int id, Vector4 value) { self.SetVector(Named(id), value); },
            Names("id", "value"))
        .Method("GetTexture", &Material::GetTexture, Names("name"))
        .Method(
            "GetTexture", [](const Material& self, int id) { return self.GetTexture(Named(id)); }, Names("id"))
        .Method("SetTexture", &Material::SetTexture, Names("name", "value"))
        .Method(
            "SetTexture",
            [](Material& self, int id, Ref<Texture> value) { self.SetTexture(Named(id), std::move(value)); },
            Names("id", "value"))
        .Method("GetTextureOffset", &Material::GetTextureOffset, Names("name"))
        .Method("SetTextureOffset", &Material::SetTextureOffset, Names("name", "offset"))
        .Method("GetTextureScale", &Material::GetTextureScale, Names("name"))
        .Method("SetTextureScale", &Material::SetTextureScale, Names("name", "scale"))
        .Method("GetTexturePropertyNames", &Material::GetTexturePropertyNames)
        .Method("EnableKeyword", &Material::EnableKeyword, Names("keyword"))
        .Method("DisableKeyword", &Material::DisableKeyword, Names("keyword"))
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled, Names("keyword"))
        .Method(
            "GetPassName", [](const Material&, int pass) { return Material::GetPassName(pass); }, Names("pass"))
        .Method(
            "FindPass", [](const Material&, std::string_view name) { return Material::FindPass(name); }, Names("name"))
        .Method(
            "CopyPropertiesFrom",
            [](Material& self, const Ref<Material>& other) { self.CopyPropertiesFrom(Require(other, "the material")); },
            Names("other"))
        .Constant("UnlitKeyword", std::string(Material::UnlitKeyword))
        .Constant("NoFogKeyword", std::string(Material::NoFogKeyword));
    // These two enumerations are registered in the same unit as the class, so they come with it.
    lua.Enumeration<Blending>("Blending");
    lua.Enumeration<FaceCulling>("FaceCulling");
}

}  // namespace Bindings
