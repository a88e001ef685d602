/*
 * Takes a component through its stages, from new to finished, and guards its link to the scene
 * object. `Reconcile` creates it once its object is active, and `TearDown` finishes it before
 * unlinking, so its last callbacks can still reach the object.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/MethodList.h"

namespace Engine {
namespace {

const Registration<Component> ComponentRegistration;

}  // namespace

SceneObject& Component::GetSceneObject() const {
    if (_sceneObject) return *_sceneObject;
    RequireAlive();
    throw Error("this {} is on no scene object", GetType().GetShortName());
}

const std::string& Component::GetName() const {
    return _sceneObject ? _sceneObject->GetName() : EngineObject::GetName();
}

void Component::SetName(std::string name) {
    GetSceneObject().SetName(std::move(name));
}

bool Component::CallMethod(std::string_view name, const Value& argument) {
    RequireAlive();
    MethodList methods;
    ListMethods(methods);
    const MethodList::Method* method = methods.Find(name);
    if (method) method->Call(argument);
    return method != nullptr;
}

bool Component::CanRun() const {
    return IsCreated() && _sceneObject && _sceneObject->IsActiveInHierarchy();
}

void Component::TearDown() {
    Finish();
    if (_sceneObject) std::erase(std::exchange(_sceneObject, nullptr)->_components, Share(this));
}

void Component::Reconcile() {
    if (_stage != Stage::New || !_sceneObject || !_sceneObject->IsActiveInHierarchy()) return;
    if (!FrameLoop::IsPlaying() && !RunsInPreview()) return;
    // Set before the callback, so a nested `Reconcile` does not create it twice.
    _stage = Stage::Creating;
    Guarded([this] { OnCreate(); });
    // `OnCreate` may have finished the component, and that stage must stand.
    if (_stage == Stage::Creating) _stage = Stage::Created;
}

void Component::Finish() {
    // Read before the stage changes; a component that was never created, or is already finished,
    // gets no `OnDestroy`.
    const bool wasCreated = IsCreated();
    _stage = Stage::Finished;
    // `CanRun` is false by now, so a running behaviour withdraws and gets `OnDisable` before
    // `OnDestroy`.
    Reconcile();
    if (wasCreated) Guarded([this] { OnDestroy(); });
}

}  // namespace Engine
