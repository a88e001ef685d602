/*
 * Looks up the one manager object by name, or creates it, and remembers its component for later
 * calls.
 */
#include "framework/singletons/GameManager.h"

#include "engine/core/Threads.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "framework/FrameworkConst.h"

namespace Halvane {
namespace {

const Registration<GameManager> GameManagerRegistration;

struct Current {
    Ref<GameManager> manager;
};

}  // namespace

Ref<GameManager> GameManager::Instance() {
    if (!Engine::Threads::IsMainThread()) return nullptr;
    Ref<GameManager>& manager = Lasting<Current>().manager;
    // A remembered manager that has been destroyed fails this test and is looked up or made again.
    if (Alive(manager)) return manager;

    Ref<SceneObject> object = SceneObject::Find(FrameworkConst::GameManagerName);
    if (!object) object = SceneObject::Create(FrameworkConst::GameManagerName);
    manager = object->GetOrAddComponent<GameManager>();
    // Only a running game asks for this; otherwise the object stays an ordinary part of its scene.
    if (Engine::FrameLoop::IsPlaying()) Engine::Scene::KeepAcrossLoads(*object);
    return manager;
}

}  // namespace Halvane
