#include "engine/graphics/Material.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<Material> MaterialRegistration;

}  // namespace

std::span<const EnumEntry> EnumEntries(Blending) {
    using enum Blending;
    static constexpr EnumEntry Entries[] = {{"Alpha", Alpha}, {"Additive", Additive}, {"Opaque", Opaque}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(FaceCulling) {
    using enum FaceCulling;
    static constexpr EnumEntry Entries[] = {{"Back", Back}, {"Front", Front}, {"Off", Off}};
    return Entries;
}

void Material::ListFields(FieldList& fields) {
    fields.Add("color", color).Add("texture", texture).Add("blending", blending).Add("saturation", saturation);
    fields.Add("vertexColorWeight", vertexColorWeight).Add("isLit", isLit).Add("culling", culling);
}

}  // namespace Engine
