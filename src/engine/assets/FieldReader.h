#pragma once

#include <span>
#include <string_view>

#include "engine/assets/AssetReader.h"

namespace Engine {

class SceneObject;

/// Fills stored fields from JSON. A field that is not given keeps its value; a key that is no field is an error.
class FieldReader {
public:
    /// Paths inside a template start from `origin`; without one there can be none.
    explicit FieldReader(AssetReader& asset, SceneObject* origin = nullptr) : _asset(asset), _origin(origin) {}

    /// `otherKeys` are those that the caller reads itself.
    void ReadFields(const JsonNode& json, const FieldList& fields, std::span<const std::string_view> otherKeys = {});

    /// An asset that is written as its fields: of the class under "$type", or else a plain `type`.
    Ref<EngineObject> ReadAsset(const JsonNode& json, const Type& type);

    /// The registered class of that name, which is to be a `base`.
    static const Type& RequireType(const std::string& name, const Type& base);

private:
    void ReadSlot(const JsonNode& json, const Slot& slot);
    void ReadList(const JsonNode& json, const ListSlot& list);
    Ref<EngineObject> ReadReference(const JsonNode& json, const Type& type);
    SceneObject& FindInside(std::string_view path) const;

    AssetReader& _asset;
    SceneObject* _origin;
};

}  // namespace Engine
