#pragma once

#include "engine/scene/ScriptComponent.h"
#include "framework/events/EventDispatcher.h"

namespace Halvane {

class IMono : public virtual IEventDispatcher {
public:
    virtual bool IsDirty() const = 0;
    virtual void SetDirty(bool dirty = true) = 0;
};

/// The base of the client's components. It has events of its own, until it is destroyed.
///
/// Overrides of `Start`, `OnDestroy` and `Release` call these.
class BaseMono : public Engine::ScriptComponent, public virtual IMono {
public:
    bool IsStarted() const { return _isStarted; }
    bool IsDirty() const override { return _isDirty; }
    void SetDirty(bool dirty = true) override { _isDirty = dirty; }

    void AddListener(std::string_view evtType, const EventListener::Delegate& callback) override;
    void RemoveListener(std::string_view evtType, const EventListener::Delegate& callback = {}) override;
    void RemoveAllListeners() override;
    void DispatchEvent(const Ref<IEvent>& eventObject) override;

    template <class T>
    Ref<T> GetInterfaceComponent() const {
        return GetComponent<T>();
    }

    /// Of the object, or else of the nearest one above it that has one, active or not.
    template <class T>
    static Ref<T> GetCompenentWithParents(const SceneObject& go) {
        return go.GetComponentInParents<T>(SceneObject::Search::All);
    }

    /// The first `T` of each active object, once for each script component of that object.
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfInterface() {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& object : SceneObject::FindAll([](const SceneObject&) { return true; }))
            if (const Ref<T> match = object->GetComponent<T>())
                found.insert(found.end(), object->GetComponents<ScriptComponent>().size(), match);
        return found;
    }

protected:
    void Start() override { _isStarted = true; }
    void OnDestroy() override { DropListeners(); }
    void Release() override;

    bool _isStarted = false;
    bool _isDirty = false;

private:
    void DropListeners();

    EventDispatcher _eventDispatcher;
    bool _takesListeners = true;
};

}  // namespace Halvane
