#include "bindings/Unit.h"
#include "engine/graphics/Material.h"

namespace Bindings {
namespace {

/// A property's number from `PropertyToId` back to its name; an unknown number names nothing.
std::string Named(int id) {
    return Material::IdToProperty(id);
}

Ref<Material> CopyOf(const Ref<Material>& other) {
    auto material = Make<Material>();
    material->CopyPropertiesFrom(Require(other, "the material"));
    return material;
}

}  // namespace

BRASCA_UNIT(Engine_MaterialWrap) {
    lua.Class<Material, EngineObject>("Material")
        .Constructor(New<>())
        .Constructor(CopyOf)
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
        .Function("PropertyToId", &Material::PropertyToId)
        .Method("HasProperty", &Material::HasProperty)
        .Method("HasProperty", [](const Material& self, int id) { return self.HasProperty(Named(id)); })
        .Method("GetFloat", &Material::GetFloat)
        .Method("GetFloat", [](const Material& self, int id) { return self.GetFloat(Named(id)); })
        .Method("SetFloat", &Material::SetFloat)
        .Method("SetFloat", [](Material& self, int id, float value) { self.SetFloat(Named(id), value); })
        .Method("GetColor", &Material::GetColor)
        .Method("GetColor", [](const Material& self, int id) { return self.GetColor(Named(id)); })
        .Method("SetColor", &Material::SetColor)
        .Method("SetColor", [](Material& self, int id, Color value) { self.SetColor(Named(id), value); })
        .Method("GetVector", &Material::GetVector)
        .Method("GetVector", [](const Material& self, int id) { return self.GetVector(Named(id)); })
        .Method("SetVector", &Material::SetVector)
        .Method("SetVector", [](Material& self, int id, Vector4 value) { self.SetVector(Named(id), value); })
        .Method("GetTexture", &Material::GetTexture)
        .Method("GetTexture", [](const Material& self, int id) { return self.GetTexture(Named(id)); })
        .Method("SetTexture", &Material::SetTexture)
        .Method("SetTexture",
                [](Material& self, int id, Ref<Texture> value) { self.SetTexture(Named(id), std::move(value)); })
        .Method("GetTextureOffset", &Material::GetTextureOffset)
        .Method("SetTextureOffset", &Material::SetTextureOffset)
        .Method("GetTextureScale", &Material::GetTextureScale)
        .Method("SetTextureScale", &Material::SetTextureScale)
        .Method("GetTexturePropertyNames", &Material::GetTexturePropertyNames)
        .Method("EnableKeyword", &Material::EnableKeyword)
        .Method("DisableKeyword", &Material::DisableKeyword)
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
        .Method("GetPassName", [](const Material&, int pass) { return Material::GetPassName(pass); })
        .Method("FindPass", [](const Material&, std::string_view name) { return Material::FindPass(name); })
        .Method(
            "CopyPropertiesFrom",
            [](Material& self, const Ref<Material>& other) { self.CopyPropertiesFrom(Require(other, "the material")); })
        .Constant("UnlitKeyword", std::string(Material::UnlitKeyword))
        .Constant("NoFogKeyword", std::string(Material::NoFogKeyword));
    lua.Enumeration<Blending>("Blending");
    lua.Enumeration<FaceCulling>("FaceCulling");
}

}  // namespace Bindings
