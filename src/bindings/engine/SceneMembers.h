#pragma once

#include "bindings/Unit.h"
#include "engine/scene/Transform.h"

namespace Bindings {

/// Whether it is an error that no component has the method that a script calls by name.
enum class Receiver { Required, Optional };

void CallMethod(SceneObject& object, std::string_view name, const Value& argument, Receiver receiver);

/// The constructor of a component, which cannot be without an object.
template <class T>
Ref<T> AddTo(SceneObject& object) {
    return object.AddComponent<T>();
}

/// What a scene object and its components both offer: look-ups, the tag, and calls by name.
template <class T>
void AddSceneMembers(ClassTable<T>& table);

}  // namespace Bindings
