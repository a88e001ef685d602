#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/core/Type.h"
#include "engine/core/Value.h"

namespace Engine {

class Component;
class Scene;
class Transform;

/// A node of a scene: it owns its children and its components.
///
/// `Create` puts a new object into a scene. `Make<SceneObject>` leaves it outside any, where it is never active and
/// belongs to whoever holds it; that is what a template is.
class SceneObject final : public EngineObject {
public:
    static constexpr int LayerCount = 32;

    /// Keeps every walk of a tree within the stack.
    static constexpr int MaximumDepth = 256;

    /// Whether a look-up through several objects takes those that are switched off.
    enum class Search { ActiveOnly, All };

    explicit SceneObject(std::string name = {}) : EngineObject(std::move(name)) {}
    ~SceneObject() override;

    /// Under `parent`, or as a root of the active scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    /// The first active object of that name in any scene. "a/b" is a child b of any a; "/a/b" starts at a root.
    static Ref<SceneObject> Find(std::string_view path);

    /// Every active object of every scene that passes the test, parents before children.
    static std::vector<Ref<SceneObject>> FindAll(const std::function<bool(const SceneObject&)>& test);

    /// A copy of the tree, with its local position, under `parent` or as a root of the active scene. References into
    /// the tree point into the copy, and are in place before any component is created.
    Ref<SceneObject> Copy(SceneObject* parent = nullptr) const;

    /// The same, outside any scene.
    Ref<SceneObject> CopyAsTemplate() const;

    int GetLayer() const;
    void SetLayer(int layer);
    const std::string& GetTag() const;
    void SetTag(std::string tag);

    bool IsActiveSelf() const;

    /// It is in a scene, and it and all objects above it are switched on.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Null outside a scene.
    Scene* GetScene() const;

    /// Null for a root.
    SceneObject* GetParent() const;
    SceneObject& GetRoot();

    /// Makes it the last child of `parent`, or with null a root of its scene. Throws on a cycle.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);

    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    /// The live list: copy it before doing anything that may change it.
    const std::vector<Ref<SceneObject>>& GetChildren() const;
    int GetChildCount() const { return static_cast<int>(GetChildren().size()); }
    SceneObject& GetChild(int index) const;

    /// By name or by a path of names, active or not; ".." is the parent. Null when there is none.
    Ref<SceneObject> FindChild(std::string_view path) const;
    SceneObject& RequireChild(std::string_view path) const;

    /// The names from the root down, joined by "/".
    std::string GetPath() const;

    int GetSiblingIndex() const;

    /// An index beyond the siblings, or below 0, means the last place.
    void SetSiblingIndex(int index);
    void MakeLastSibling() { SetSiblingIndex(-1); }

    Transform& GetTransform() const;

    /// The transform comes first. The live list, as the children's is.
    const std::vector<Ref<Component>>& GetComponents() const;

    Ref<Component> AddComponent(const Type& type);
    Ref<Component> GetComponent(const Type& type) const;

    /// Of this object, which always counts, and of those below it, parents before children.
    std::vector<Ref<Component>> GetComponentsInChildren(const Type& type, Search search = Search::ActiveOnly) const;

    /// Of this object, which always counts, and of those above it, nearest first.
    std::vector<Ref<Component>> GetComponentsInParents(const Type& type, Search search = Search::ActiveOnly) const;

    template <class T>
    Ref<T> AddComponent() {
        return As<T>(Attach(Make<T>()));
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    /// `T` is a class or an interface, here and below.
    template <class T>
    Ref<T> GetComponent() const {
        for (const Ref<Component>& component : GetComponents())
            if (Ref<T> match = As<T>(component)) return match;
        return nullptr;
    }

    template <class T>
    Ref<T> RequireComponent() const {
        if (Ref<T> component = GetComponent<T>()) return component;
        ThrowLacks(TypeOf<T>());
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Select<T>(GetComponents());
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Select<T>(GetComponentsInChildren(TypeOf<T>(), search));
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(GetComponentsInChildren(TypeOf<T>(), search));
    }

    template <class T>
    Ref<T> GetComponentInParents(Search search = Search::ActiveOnly) const {
        return First<T>(GetComponentsInParents(TypeOf<T>(), search));
    }

    /// Calls the method of that name on each created component that lists one, and says whether any did.
    bool CallMethod(std::string_view name, const Value& argument = {});

    /// Visits this object and all below it, parents first. The visitor must not change the tree.
    template <class Visitor>
    void VisitTree(Visitor&& visit) {
        visit(*this);
        for (const Ref<SceneObject>& child : _children) child->VisitTree(visit);
    }

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

private:
    friend Component;
    friend Scene;
    using Components = std::vector<Ref<Component>>;

    template <class T>
    static std::vector<Ref<T>> Select(const Components& components) {
        std::vector<Ref<T>> matches;
        for (const Ref<Component>& component : components)
            if (Ref<T> match = As<T>(component)) matches.push_back(std::move(match));
        return matches;
    }

    template <class T>
    static Ref<T> First(const Components& components) {
        return components.empty() ? nullptr : As<T>(components.front());
    }

    /// Empties a list of siblings by destroying them, and those that their callbacks add.
    static void DestroyAll(std::vector<Ref<SceneObject>>& siblings);
    static void Reconcile(const Components& components);

    void OnConstructed() override;
    void TearDown() override;

    [[noreturn]] void ThrowLacks(const Type& type) const;
    Ref<Component> Attach(const Ref<Component>& component);
    Ref<Component> ReplaceTransform(const Ref<Transform>& transform);
    void CollectComponents(const Type& type, Components& found) const;

    /// The list that holds this object; null for the root of a template.
    std::vector<Ref<SceneObject>>* GetSiblings() const;
    int GetDepth() const;
    int GetHeight() const;

    /// Moves the object in the tree, without any callback.
    void Link(SceneObject* parent, Scene* scene);

    /// Brings the activity of the tree up to date, and adds the components that it changed for to `changed`.
    void UpdateActivity(Components& changed);
    void ReconcileTree();
    void NotifyChildrenChanged();

    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // Set on roots only.
    std::vector<Ref<SceneObject>> _children;
    Components _components;
    std::string _tag;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
};

}  // namespace Engine
