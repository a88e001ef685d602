#pragma once

#include <vector>

#include "engine/core/Value.h"
#include "engine/script/ScriptReference.h"

namespace Engine {

/// A Lua table. Its metamethods apply, and their errors are thrown.
class ScriptTable final : public ScriptReference {
public:
    using ScriptReference::ScriptReference;

    Value Get(const Value& key) const;
    void Set(const Value& key, const Value& value);

    /// The values under 1, 2, 3 and so on.
    std::vector<Value> GetElements() const;
};

}  // namespace Engine
