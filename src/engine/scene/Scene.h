#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enumeration.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A named set of root objects. Several can be open; new objects go into the active one, and there always is one.
class Scene final : public Object {
public:
    enum class Mode {
        /// Closes every other scene, and becomes the active one.
        Single,
        Additive
    };

    explicit Scene(std::string name) : _name(std::move(name)) {}

    /// Opens a scene with these objects, which come from outside any. All are in place before one is created.
    static Ref<Scene> Open(std::string name, const std::vector<Ref<SceneObject>>& roots, Mode mode);

    /// The open scene of that name, or null.
    static Ref<Scene> Find(std::string_view name);

    /// The open scenes in the order they were opened, then the one that holds what is kept across loads.
    static std::vector<Ref<Scene>> GetAll();

    static Scene& GetActive();

    /// Spares the object's whole tree when scenes are closed.
    static void KeepAcrossLoads(SceneObject& object);

    /// Destroys everything, also what is kept across loads.
    static void CloseAll();

    const std::string& GetName() const { return _name; }
    const std::vector<Ref<SceneObject>>& GetRoots() const { return _roots; }
    bool IsOpen() const { return _isOpen; }

    void MakeActive();

    /// Makes these root objects this scene's, from another scene or from outside any.
    void Adopt(const std::vector<Ref<SceneObject>>& roots);

    /// Destroys its objects. If it was the active scene, the first other one now is.
    void Close();

private:
    friend SceneObject;

    void RequireOpen() const;

    std::string _name;
    std::vector<Ref<SceneObject>> _roots;
    bool _isOpen = true;
};

std::span<const EnumEntry> EnumEntries(Scene::Mode);

}  // namespace Engine
