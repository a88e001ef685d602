#pragma once

#include <cstddef>
#include <string>

namespace Engine {

class LuaState;
class Value;

/// What every state has: `System.Object`, `Type`, `Array`, `ByteArray` and `Int64`; `Engine.EngineObject`, and
/// `Engine.IsAlive(x)`, the scripts' test for "neither nil nor destroyed".
void BindBaseClasses(LuaState& lua);

/// `Engine.Vector2`, `Vector3`, `Vector4`, `Rotation` and `Color`.
void BindMathsClasses(LuaState& lua);

/// What `==` and `tostring` are for every object; a class without a base binds them itself.
bool AreEqual(const Value& a, const Value& b);
std::string TextOf(const Value& value);

/// A script's index, counted from 0; throws unless it lies below `count`.
std::size_t RequireIndex(int index, std::size_t count);

}  // namespace Engine
