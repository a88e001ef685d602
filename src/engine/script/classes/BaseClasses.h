#pragma once

#include <cstddef>

namespace Engine {

class LuaState;

/// What every state has: `System.Object`, `Type`, `Array`, `ByteArray` and `Int64`; `Engine.EngineObject`, and
/// `Engine.IsAlive(x)`, the scripts' test for "neither nil nor destroyed".
void BindBaseClasses(LuaState& lua);

/// `Engine.Vector2`, `Vector3`, `Vector4`, `Rotation` and `Color`.
void BindMathsClasses(LuaState& lua);

/// A script's index, counted from 0; throws unless it lies below `count`.
std::size_t RequireIndex(int index, std::size_t count);

}  // namespace Engine
