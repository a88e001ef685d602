/*
 * Supplies the object that component singletons are added to, turning the null manager of other
 * threads into an error.
 */
#include "framework/singletons/SingletonMono.h"

#include "framework/singletons/GameManager.h"

namespace Halvane {

SceneObject& GetManagerObject() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager) throw Error("a component singleton can be created on the main thread only");
    return manager->GetSceneObject();
}

}  // namespace Halvane
