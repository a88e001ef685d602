/*
 * Lets `Halvane` write the engine's common names unqualified through using-declarations, and lets
 * `Tovarin::Qor` see all of `Halvane` through a using-directive.
 */
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Map.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace Engine {
// Declared only, because the using-declarations below need the names and not the definitions. A
// file that calls a member of one of these classes, or needs its size, must have the full header
// too.
class Component;
class FieldList;
class MethodList;
class SceneObject;
class Transform;
}  // namespace Engine

/// The everyday engine names, for the client's namespaces. Rarer ones are written with `Engine::`.
namespace Halvane {

using Engine::Action, Engine::Delegate, Engine::List, Engine::Map, Engine::Value;
using Engine::Alive, Engine::As, Engine::Lasting, Engine::Make, Engine::Object, Engine::Ref, Engine::Share,
    Engine::Weak;
using Engine::AsBytes, Engine::AsText, Engine::Bytes, Engine::ByteSpan;
using Engine::Component, Engine::SceneObject, Engine::Transform, Engine::Vector2, Engine::Vector3;
using Engine::EndOfFrame, Engine::NextFrame, Engine::Routine, Engine::Seconds, Engine::Until;
using Engine::EnumEntry, Engine::FieldList, Engine::MethodList, Engine::Registration, Engine::Type, Engine::TypeOf;
using Engine::Error, Engine::Guarded, Engine::Require, Engine::Truncate;

}  // namespace Halvane

namespace Tovarin::Qor {
using namespace Halvane;
}
