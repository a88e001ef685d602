#pragma once

#include "engine/core/Type.h"

namespace Engine {

/// A `Type` as scripts hold it.
class TypeObject final : public Object {
public:
    explicit TypeObject(const Type& type) : type(type) {}

    std::string ToString() const override { return type.GetName(); }

    const Type& type;
};

}  // namespace Engine
