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

void Material::ListFields(FieldList& fields) {
    fields.Add("color", color).Add("texture", texture).Add("blending", blending).Add("saturation", saturation);
    fields.Add("vertexColorWeight", vertexColorWeight);
}

}  // namespace Engine
