#pragma once

#include <mutex>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::Highlights::Core::Pattern {

/// The highlight code's own base of a component with one instance. Unlike the framework's, the instance lives on an
/// object of its own, named after its class and kept across scene loads, which is made again after it is destroyed.
/// Main thread only, as every scene object is.
template <class T>
class SingletonMono : public BaseMono {
public:
    static Ref<T> Instance() {
        Holder& holder = Lasting<Holder>();
        const std::scoped_lock lock(holder._lockObj);
        if (Alive(holder._instance)) return holder._instance;
        const Ref<SceneObject> object = SceneObject::Create(TypeOf<T>().GetName());
        holder._instance = object->AddComponent<T>();
        Engine::Scene::KeepAcrossLoads(*object);
        return holder._instance;
    }

private:
    struct Holder {
        std::recursive_mutex _lockObj;
        Ref<T> _instance;
    };
};

}  // namespace Tovarin::Qor::Highlights::Core::Pattern
