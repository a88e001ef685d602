/*
 * Creates data assets from a type or from its name; the name is looked up first and then takes the
 * same path, so both get the same check. The new asset is named after its type's short name until
 * something renames it.
 */
#include "engine/assets/DataAsset.h"

#include "engine/core/Error.h"

namespace Engine {
namespace {

const Registration<DataAsset> DataAssetRegistration;

}  // namespace

Ref<DataAsset> DataAsset::CreateInstance(const Type& type) {
    if (!type.IsA(TypeOf<DataAsset>())) throw Error(R"("{}" is no kind of data asset)", type.GetName());
    Ref<DataAsset> asset = As<DataAsset>(type.Create());
    asset->SetName(std::string(type.GetShortName()));
    return asset;
}

Ref<DataAsset> DataAsset::CreateInstance(std::string_view typeName) {
    const Type* type = Type::Find(typeName);
    if (!type) throw Error(R"(there is no type "{}")", typeName);
    return CreateInstance(*type);
}

}  // namespace Engine
