#pragma once

#include <string_view>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/core/Value.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class MethodList;

/// A part of a scene object. It is *created* when its object is first active in a scene, and hears no callback before
/// that. What a callback throws is logged.
///
/// A class that is copied with its object or named by a template needs a `Registration`.
class Component : public EngineObject {
public:
    SceneObject& GetSceneObject() const;
    Transform& GetTransform() const { return GetSceneObject().GetTransform(); }

    /// A component goes by its object's name.
    const std::string& GetName() const override;
    void SetName(std::string name) override;

    bool IsCreated() const { return _stage == Stage::Creating || _stage == Stage::Created; }

    template <class T>
    Ref<T> GetComponent() const {
        return GetSceneObject().GetComponent<T>();
    }

    /// Lists the methods that may be called by name, after the base's.
    virtual void ListMethods(MethodList&) {}

    /// False when the component has no such method.
    bool CallMethod(std::string_view name, const Value& argument = {});

protected:
    /// The components that the object is given first, where it lacks them.
    virtual std::vector<const Type*> GetRequiredComponents() const { return {}; }

    /// Whether the component is created also while the game is not playing.
    virtual bool RunsInPreview() const { return false; }

    virtual void OnCreate() {}
    virtual void OnDestroy() {}

    /// The object, or one above it, has another parent.
    virtual void OnParentChanged() {}

    /// A child of the object came, went, changed places, or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// Created, not ending, and on an object that is active in its scene.
    bool CanRun() const;

    void TearDown() override;

private:
    friend SceneObject;
    friend class Behaviour;
    friend class ScriptComponent;

    enum class Stage : std::uint8_t { New, Creating, Created, Finished };

    /// Makes the callbacks that the component is owed for the state it is in *now*. Every change ends in this, which is
    /// why each callback comes once, whatever other callbacks do meanwhile.
    virtual void Reconcile();

    /// Stops the component for good and calls `OnDestroy`.
    void Finish();

    SceneObject* _sceneObject = nullptr;
    Stage _stage = Stage::New;
};

}  // namespace Engine
