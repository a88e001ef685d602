/*
 * Keeps a tree of objects in which each node holds its children and components by Ref and points
 * back up with raw pointers. Link moves a node between sibling lists without running callbacks.
 * ReconcileTree then recomputes the activity below it and lets the affected components react, and
 * parents hear of the change last. Callbacks may alter the tree at any step, so lists are copied
 * and objects held by a Ref before they run. A tree whose root has neither parent nor scene stays
 * inactive and serves as a template.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

const Registration<SceneObject> SceneObjectRegistration;

/// Cuts "a/b/c" into "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    // Without a slash, npos makes the first part the whole path and the rest is empty. A leading
    // slash gives an empty first name.
    const size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1)};
}

/// Whether the names above `object` spell `path`, which starts at a root when it begins with "/".
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    // For "/a/b" on b below root a, this strips "b" and "/", then a strips its own name from "/a"
    // and is left with "/". "xb" fails on b, because the "x" left over is not a separator.
    if (!path.ends_with(object.GetName())) return false;
    path.remove_suffix(object.GetName().size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    const SceneObject* parent = object.GetParent();
    // Nothing left after removing a slash means that the path began with it, so the object must be
    // a root.
    return path.empty() ? !parent : parent && PathEndsWith(*parent, path);
}

}  // namespace

SceneObject::~SceneObject() {
    // The parts of a template may refer to each other; they end with it, so that they are freed too.
    VisitTree([this](SceneObject& object) {
        if (&object != this) object.Abandon();
        // Someone may still hold a Ref to a part of the tree, so its raw pointers upwards are
        // cleared before they dangle. The child lists stay as they are, since VisitTree goes on
        // through them.
        object._parent = nullptr;
        for (const Ref<Component>& component : std::exchange(object._components, {})) {
            component->_sceneObject = nullptr;
            component->Abandon();
        }
    });
}

void SceneObject::OnConstructed() {
    // The transform takes slot 0. GetTransform casts the front component without a check, so
    // whatever edits the list must keep a transform there.
    _components.push_back(Make<Transform>());
    _components.front()->_sceneObject = this;
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = Make<SceneObject>(std::move(name));
    parent ? object->SetParent(parent, false) : Scene::GetActive().Adopt({object});
    return object;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    // Collects every match before taking the first, so the whole of all scenes is walked even when
    // an early object fits.
    const auto matches = FindAll([path](const SceneObject& object) { return PathEndsWith(object, path); });
    return matches.empty() ? nullptr : matches.front();
}

std::vector<Ref<SceneObject>> SceneObject::FindAll(const std::function<bool(const SceneObject&)>& test) {
    std::vector<Ref<SceneObject>> matches;
    for (const Ref<Scene>& scene : Scene::GetAll())
        for (const Ref<SceneObject>& root : scene->GetRoots())
            root->VisitTree([&](SceneObject& object) {
                // The test runs in the middle of the walk and must not add, move or destroy
                // objects. Inactive branches are walked too, but add nothing.
                if (object.IsActiveInHierarchy() && test(object)) matches.push_back(Share(&object));
            });
    return matches;
}

Ref<SceneObject> SceneObject::Copy(SceneObject* parent) const {
    // The copy is complete, with its references redirected, before it is placed, so callbacks that
    // placing it sets off see finished fields.
    Ref<SceneObject> copy = CopyAsTemplate();
    parent ? copy->SetParent(parent, false) : Scene::GetActive().Adopt({copy});
    return copy;
}

// Works in two passes: the walk makes an empty twin for each object and component, and only then
// are fields copied. A component may refer to an object that the walk reaches later, whose twin
// would not exist yet in a single pass.
Ref<SceneObject> SceneObject::CopyAsTemplate() const {
    RequireAlive();
    std::vector<EngineObject*> originals;
    std::unordered_map<const EngineObject*, Ref<EngineObject>> copies;

    // Listing fields changes nothing, but hands out their addresses.
    const_cast<SceneObject*>(this)->VisitTree([&](SceneObject& original) {
        const auto copy = Make<SceneObject>(original.GetName());
        // Parents are visited first, so the twin of the parent is already in the map. The top
        // object is left unlinked, as its own parent is not part of the copy.
        if (&original != this) copy->Link(static_cast<SceneObject*>(copies.at(original._parent).get()), nullptr);
        copies[originals.emplace_back(&original)] = copy;

        // Drops the transform that OnConstructed added. The twin of the original's first component
        // takes slot 0 instead and keeps its exact type.
        copy->_components.clear();
        for (const Ref<Component>& component : original._components) {
            const Ref<Component> twin = As<Component>(component->GetType().Create());
            twin->_sceneObject = copy.get();
            // Bypasses Attach, which would add required components a second time and reconcile a
            // twin whose fields are still empty.
            copy->_components.push_back(twin);
            copies[originals.emplace_back(component.get())] = twin;
        }
    });

    // References to objects outside the tree, and null ones, are not in the map and are kept
    // unchanged.
    const FieldList::Remap remap = [&](const Ref<EngineObject>& reference) {
        const auto found = copies.find(reference.get());
        return found == copies.end() ? reference : found->second;
    };
    for (EngineObject* original : originals) FieldList::Of(*copies[original]).CopyFrom(FieldList::Of(*original), remap);
    // A separate loop, so that each hook finds the fields of the whole copy filled in, not just
    // its own.
    for (EngineObject* original : originals) copies[original]->OnFieldsChanged();
    return As<SceneObject>(copies[this]);
}

int SceneObject::GetLayer() const {
    RequireAlive();
    return _layer;
}

void SceneObject::SetLayer(int layer) {
    RequireAlive();
    // A wrong layer throws here but is clamped when it arrives through the fields: 40 is an error
    // in this method and becomes 31 in OnFieldsChanged.
    if (layer < 0 || layer >= LayerCount) throw Error("layer {} is not between 0 and {}", layer, LayerCount - 1);
    _layer = layer;
}

const std::string& SceneObject::GetTag() const {
    RequireAlive();
    return _tag;
}

void SceneObject::SetTag(std::string tag) {
    RequireAlive();
    _tag = std::move(tag);
}

bool SceneObject::IsActiveSelf() const {
    RequireAlive();
    return _isActiveSelf;
}

void SceneObject::SetActive(bool isActive) {
    RequireAlive();
    if (std::exchange(_isActiveSelf, isActive) != isActive) OnFieldsChanged();
}

Scene* SceneObject::GetScene() const {
    // Only a root stores its scene, so moving a tree to another scene needs no update of the
    // objects below.
    return GetParent() ? _parent->GetScene() : _scene;
}

SceneObject* SceneObject::GetParent() const {
    RequireAlive();
    return _parent;
}

SceneObject& SceneObject::GetRoot() {
    return GetParent() ? _parent->GetRoot() : *this;
}

// The checks come before the first change, so a throw leaves the tree as it was. With a null
// parent, a child inside a template becomes the root of a template of its own, because its scene
// is null.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == GetParent() || IsEnding()) return;
    if (parent && parent->IsWithin(*this)) throw Error("\"{}\" cannot be put below itself", GetPath());
    // Depth counts from 1 at a root and height from 1 at a leaf. A parent at depth 255 can take a
    // single object, reaching 256, but not one that has a child.
    if (parent && parent->GetDepth() + GetHeight() > MaximumDepth)
        throw Error("\"{}\" would lie more than {} objects deep", GetName(), MaximumDepth);

    // The callbacks below may drop the last other reference to any of these three.
    const Ref<SceneObject> self = Share(this), oldParent = Share(_parent), newParent = Share(parent);
    Transform& transform = GetTransform();
    // World values must be read before Link, since they are worked out through the current parent.
    const Vector3 position = transform.GetPosition(), scale = transform.GetScale();
    const Rotation rotation = transform.GetRotation();
    Link(parent, parent ? nullptr : GetScene());
    transform.OnReparented();
    if (keepWorldPosition) {
        transform.SetScale(scale);
        transform.SetRotation(rotation);
        transform.SetPosition(position);
    }

    Components created;
    // Notes which components exist before the move. Those that ReconcileTree creates start out
    // under the new parent and are not told of a change.
    VisitTree([&](SceneObject& object) {
        std::ranges::copy_if(object._components, std::back_inserter(created), &Component::IsCreated);
    });
    ReconcileTree();
    // Asks again, since an earlier callback may have ended a component of the list.
    for (const Ref<Component>& component : created)
        if (component->IsCreated()) Guarded([&] { component->OnParentChanged(); });
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    const SceneObject* parent = GetParent();
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

const std::vector<Ref<SceneObject>>& SceneObject::GetChildren() const {
    RequireAlive();
    return _children;
}

SceneObject& SceneObject::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) throw Error("\"{}\" has no child at index {}", GetPath(), index);
    return *_children[index];
}

// Backtracks among children of equal name: for "a/b" with two children "a", of which only the
// second has a "b", the first yields null and the loop goes on to the second.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const auto [name, rest] = SplitPath(path);
    const auto goOn = [rest = rest](SceneObject& next) { return rest.empty() ? Share(&next) : next.FindChild(rest); };
    // Steps down are bounded by the height of the tree, but "../x/../x" can go up and down as long
    // as the path lasts. Counting the slashes bounds the recursion instead.
    if (name == "..") return GetParent() && std::ranges::count(rest, '/') < MaximumDepth ? goOn(*_parent) : nullptr;
    for (const Ref<SceneObject>& child : GetChildren()) {
        if (child->GetName() != name) continue;
        if (Ref<SceneObject> found = goOn(*child)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::RequireChild(std::string_view path) const {
    const Ref<SceneObject> child = FindChild(path);
    if (!child) throw Error("\"{}\" has no child \"{}\"", GetPath(), path);
    return *child;
}

std::string SceneObject::GetPath() const {
    // The result has no leading slash, so passing "a/b" to Find may also match a pair that lies
    // deeper in a tree.
    return GetParent() ? _parent->GetPath() + "/" + GetName() : GetName();
}

int SceneObject::GetSiblingIndex() const {
    const auto* siblings = GetSiblings();
    if (!siblings) return 0;
    return static_cast<int>(std::ranges::find(*siblings, this, &Ref<SceneObject>::get) - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = GetSiblings();
    if (!siblings) return;
    const int last = static_cast<int>(siblings->size()) - 1;
    const auto from = siblings->begin() + GetSiblingIndex();
    const auto to = siblings->begin() + (index < 0 ? last : std::min(index, last));
    if (from == to) return;
    // The siblings in between shift by one and keep their order. With A B C D, moving B to 3 gives
    // A C D B, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (_parent) _parent->NotifyChildrenChanged();
}

Transform& SceneObject::GetTransform() const {
    return static_cast<Transform&>(*GetComponents().front());
}

const std::vector<Ref<Component>>& SceneObject::GetComponents() const {
    RequireAlive();
    return _components;
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    if (!type.IsA(TypeOf<Component>())) throw Error("{} is not a component", type.GetName());
    return Attach(As<Component>(type.Create()));
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (const Ref<Component>& component : GetComponents())
        if (component->GetType().IsA(type)) return component;
    return nullptr;
}

std::vector<Ref<Component>> SceneObject::GetComponentsInChildren(const Type& type, Search search) const {
    Components found;
    // The lambda takes itself as a parameter because it cannot name itself. A child that is
    // switched off is skipped with everything below it. Testing the object's own switch, not its
    // activity in the scene, makes the search work in templates as well.
    const auto collect = [&](const auto& again, const SceneObject& object) -> void {
        object.CollectComponents(type, found);
        for (const Ref<SceneObject>& child : object._children)
            if (search == Search::All || child->_isActiveSelf) again(again, *child);
    };
    collect(collect, *this);
    return found;
}

std::vector<Ref<Component>> SceneObject::GetComponentsInParents(const Type& type, Search search) const {
    Components found;
    // Unlike the search downwards, an ancestor that is switched off is left out alone, and the
    // climb goes on above it.
    for (const SceneObject* object = this; object; object = object->_parent)
        if (object == this || search == Search::All || object->_isActiveSelf) object->CollectComponents(type, found);
    return found;
}

bool SceneObject::CallMethod(std::string_view name, const Value& argument) {
    bool wasHeard = false;
    // Walks a copy, since a called method may add or remove components.
    for (const Ref<Component>& component : Components(GetComponents()))
        if (component->IsCreated()) wasHeard |= component->CallMethod(name, argument);
    return wasHeard;
}

void SceneObject::ListFields(FieldList& fields) {
    fields.Add("active", _isActiveSelf).Add("layer", _layer).Add("tag", _tag);
}

void SceneObject::OnFieldsChanged() {
    _layer = std::clamp(_layer, 0, LayerCount - 1);
    // Taken before the callbacks, which may move or destroy this object; the parent it had at the
    // start is the one told.
    const Ref<SceneObject> parent = Share(_parent);
    ReconcileTree();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::DestroyAll(std::vector<Ref<SceneObject>>& siblings) {
    // Each turn has to take the first object out of the list, or the loop would not end. Link does
    // that directly, and TearDown does it through its own call of Link.
    while (!siblings.empty()) {
        const Ref<SceneObject> first = siblings.front();

        // One that is ending already has a callback that brought us here; it finishes when that returns.
        first->IsEnding() ? first->Link(nullptr, nullptr) : first->DestroyNow();
    }
}

void SceneObject::Reconcile(const Components& components) {
    for (const Ref<Component>& component : components) component->Reconcile();
}

// Every callback of the tree finds the objects above it and below it still whole.
void SceneObject::TearDown() {
    // The object is ending by now, so this turns it and everything below it inactive while the
    // tree is still linked.
    ReconcileTree();
    for (const Ref<Component>& component : Components(_components)) component->Finish();
    DestroyAll(_children);

    const Ref<SceneObject> parent = Share(_parent);
    Link(nullptr, nullptr);
    if (parent) parent->NotifyChildrenChanged();
    DestroyAll(_children);  // In case that callback gave us one.
    // The qualified call bypasses Transform::DestroyNow, which refuses to end a transform on its
    // own.
    for (const Ref<Component>& component : Components(_components)) component->EngineObject::DestroyNow();
}

void SceneObject::ThrowLacks(const Type& type) const {
    throw Error("\"{}\" has no {}", GetPath(), type.GetShortName());
}

Ref<Component> SceneObject::Attach(const Ref<Component>& component) {
    if (const Ref<Transform> transform = As<Transform>(component)) return ReplaceTransform(transform);
    // Required components go in first, each through Attach again, so they are present when this
    // one is reconciled.
    for (const Type* required : component->GetRequiredComponents())
        if (!GetComponent(*required)) AddComponent(*required);

    // Adding those may have run callbacks that destroyed this object.
    RequireAlive();
    component->_sceneObject = this;
    _components.push_back(component);
    component->Reconcile();
    return component;
}

Ref<Component> SceneObject::ReplaceTransform(const Ref<Transform>& transform) {
    const Ref<Transform> earlier = Share(&GetTransform());
    // A transform that already is of the asked type, or derived from it, stays. Asking for the
    // base type thus does not replace a more special one.
    if (earlier->GetType().IsA(transform->GetType())) return earlier;

    transform->_sceneObject = this;
    _components.front() = transform;
    // TakeOver invalidates the children through the scene object, so the new transform must be
    // attached before it.
    transform->TakeOver(*earlier);
    earlier->EngineObject::DestroyNow();
    transform->Reconcile();
    return transform;
}

void SceneObject::CollectComponents(const Type& type, Components& found) const {
    for (const Ref<Component>& component : GetComponents())
        if (component->GetType().IsA(type)) found.push_back(component);
}

std::vector<Ref<SceneObject>>* SceneObject::GetSiblings() const {
    return GetParent() ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

int SceneObject::GetDepth() const {
    return 1 + (_parent ? _parent->GetDepth() : 0);
}

int SceneObject::GetHeight() const {
    int below = 0;
    for (const Ref<SceneObject>& child : _children) below = std::max(below, child->GetHeight());
    return 1 + below;
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
    // The sibling list may hold the last Ref, and erasing that entry would free the object in the
    // middle of the move.
    const Ref<SceneObject> self = Share(this);
    // GetSiblings follows the current fields, so this call yields the old list and the one below
    // the new. The object must be in the old list, as erase cannot take the end iterator.
    if (auto* siblings = GetSiblings()) siblings->erase(std::ranges::find(*siblings, self));
    _parent = parent;
    _scene = scene;
    if (auto* siblings = GetSiblings()) siblings->push_back(self);
}

void SceneObject::UpdateActivity(Components& changed) {
    const bool isActive = _isActiveSelf && !IsEnding() && (_parent ? _parent->_isActiveInHierarchy : _scene != nullptr);
    // Activity below depends on this flag and the children's own switches, so an unchanged flag
    // ends the walk. Switching a child of an inactive parent stops here at once.
    if (isActive == _isActiveInHierarchy) return;
    _isActiveInHierarchy = isActive;
    changed.insert(changed.end(), _components.begin(), _components.end());
    for (const Ref<SceneObject>& child : _children) child->UpdateActivity(changed);
}

void SceneObject::ReconcileTree() {
    Components changed;
    // All flags are brought up to date before the first component reacts.
    UpdateActivity(changed);
    Reconcile(changed);
}

void SceneObject::NotifyChildrenChanged() {
    // Spares an object that is being torn down a notice for each child it destroys.
    if (IsEnding()) return;
    for (const Ref<Component>& component : Components(_components))
        if (component->IsCreated()) Guarded([&] { component->OnChildrenChanged(); });
}

}  // namespace Engine
