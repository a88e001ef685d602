#pragma once

#include <string_view>

#include "engine/core/EngineObject.h"
#include "engine/core/Type.h"

namespace Engine {

/// An asset that is nothing but its stored fields: settings, tables, lists of names. Each kind derives from it, lists
/// its fields, and registers itself so that it can be created by name.
class DataAsset : public EngineObject {
public:
    DataAsset() = default;

    /// A new asset of that kind, with its fields' first values. Throws unless the type is a registered kind of data
    /// asset.
    static Ref<DataAsset> CreateInstance(const Type& type);
    static Ref<DataAsset> CreateInstance(std::string_view typeName);
};

}  // namespace Engine
