/*
 * Builds the members that scene objects and components have in common: look-ups by type, calls by
 * method name, the tag and the transform. The ObjectOf overloads reduce either kind to its scene
 * object, so one set of templates serves both. Searches up or down the hierarchy are passed as
 * template arguments to First and CallAll, which take the first match or call a method on each
 * object found.
 */
#include "bindings/engine/SceneMembers.h"

namespace Bindings {
namespace {

using Components = std::vector<Ref<Component>>;

// The object stands for itself. Together with the overload for components, this lets the templates
// below accept either type.
SceneObject& ObjectOf(SceneObject& object) {
    return object;
}

SceneObject& ObjectOf(Component& component) {
    return component.GetSceneObject();
}

SceneObject::Search SearchOf(bool includeInactive) {
    return includeInactive ? SceneObject::Search::All : SceneObject::Search::ActiveOnly;
}

// Looks on the object itself, with no regard to whether it is active. IsA also accepts derived
// types, so asking for Renderer keeps a MeshRenderer. The list is a local copy, so erasing from it
// removes nothing from the object.
template <class T>
Components Here(T& self, const Type& type) {
    Components found = ObjectOf(self).GetComponents();
    std::erase_if(found, [&](const Ref<Component>& component) { return !component->GetType().IsA(type); });
    return found;
}

template <class T>
Components Below(T& self, const Type& type, bool includeInactive) {
    return ObjectOf(self).GetComponentsInChildren(type, SearchOf(includeInactive));
}

template <class T>
Components Above(T& self, const Type& type, bool includeInactive) {
    return ObjectOf(self).GetComponentsInParents(type, SearchOf(includeInactive));
}

// FindAll is Below or Above, fixed at compile time. The full search runs first and its front
// element is returned, so the order of the search decides which component wins; no match gives
// null.
template <class T, auto FindAll>
Ref<Component> First(T& self, const Type& type, bool includeInactive) {
    const Components found = FindAll(self, type, includeInactive);
    return found.empty() ? nullptr : found.front();
}

// Raises an error if nothing answered and the caller insisted on a receiver. With
// Receiver::Optional an unanswered call passes silently.
void RequireHeard(bool isHeard, std::string_view name, Receiver receiver) {
    if (!isHeard && receiver == Receiver::Required) throw Error("no component has a method \"{}\"", name);
}

template <class T>
void CallHere(T& self, std::string_view name, const Value& argument, Receiver receiver) {
    CallMethod(ObjectOf(self), name, argument, receiver);
}

// Searches for Transform components to obtain the scene objects, then calls the method on each.
// The false argument leaves inactive objects out.
template <class T, auto FindAll>
void CallAll(T& self, std::string_view name, const Value& argument, Receiver receiver) {
    bool isHeard = false;
    // A called method may destroy objects further down the list, hence the Alive test just before
    // each use. The |= keeps calling after the first answer: with three objects of which one has
    // the method, all three are tried and the call counts as heard.
    for (const Ref<Component>& transform : FindAll(self, TypeOf<Transform>(), false))
        if (Alive(transform)) isHeard |= transform->GetSceneObject().CallMethod(name, argument);
    // Checked after the loop, because one answer anywhere is enough.
    RequireHeard(isHeard, name, receiver);
}

}  // namespace

// The call on a single object, also open to other bindings through the header. It follows the same
// rule for missing methods as the hierarchy calls.
void CallMethod(SceneObject& object, std::string_view name, const Value& argument, Receiver receiver) {
    RequireHeard(object.CallMethod(name, argument), name, receiver);
}

template <class T>
void AddSceneMembers(ClassTable<T>& table) {
    // Shared by the entries below so that their defaults agree. GetComponentInChildren(type) skips
    // inactive objects, and CallMethod("Open") passes a null argument and requires a receiver.
    const Defaults activeOnly(false), plainCall(nullptr, Receiver::Required);
    constexpr auto search = Names("type", "includeInactive");
    constexpr auto call = Names("name", "argument", "receiver");
    table
        .Method(
            "GetComponent", [](T& self, const Type& type) { return ObjectOf(self).GetComponent(type); }, Names("type"))
        .Method("GetComponents", Here<T>, Names("type"))
        .Method("GetComponentInChildren", First<T, Below<T>>, search, activeOnly)
        .Method("GetComponentsInChildren", Below<T>, search, activeOnly)
        .Method("GetComponentInParents", First<T, Above<T>>, search, activeOnly)
        .Method("GetComponentsInParents", Above<T>, search, activeOnly)
        .Method(
            "HasTag", [](T& self, std::string_view tag) { return ObjectOf(self).GetTag() == tag; }, Names("tag"))
        .Method("CallMethod", CallHere<T>, call, plainCall)
        .Method("CallMethodInChildren", CallAll<T, Below<T>>, call, plainCall)
        .Method("CallMethodInParents", CallAll<T, Above<T>>, call, plainCall)
        .Property("transform", &T::GetTransform)
        .Property(
            "tag", [](T& self) { return ObjectOf(self).GetTag(); },
            [](T& self, std::string tag) { ObjectOf(self).SetTag(std::move(tag)); });
}

// The template's body is in this source file, so other files can link against just the instances
// listed here. Using it for another type needs a further line, and an ObjectOf overload unless the
// type derives from one of these two.
template void AddSceneMembers(ClassTable<SceneObject>&);
template void AddSceneMembers(ClassTable<Component>&);

}  // namespace Bindings
