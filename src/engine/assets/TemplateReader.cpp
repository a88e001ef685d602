/*
 * Builds a tree of objects from JSON in two passes. The first creates or finds the objects and
 * components and notes a Pending entry for each; the second, Finish, fills their fields in that
 * order and then tells the targets that their fields changed. The entries point into the parsed
 * JSON, so the reading method must keep it until Finish returns. Finish also lists the root, so
 * that DestroyUnreferenced can later end templates that only hold themselves.
 */
#include "engine/assets/TemplateReader.h"

#include <algorithm>
#include <span>

#include "engine/assets/FieldReader.h"
#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Overloaded.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr std::string_view NameKey = "name";
constexpr std::string_view TemplateKey = "template";
constexpr std::string_view ComponentsKey = "components";
constexpr std::string_view ChildrenKey = "children";
// The keys of an object that this reader handles itself. Finish passes them on, because
// FieldReader takes an unknown key for an error.
constexpr std::string_view ObjectKeys[] = {NameKey, TemplateKey, ComponentsKey, ChildrenKey};

const AssetFormat TemplateFormat(".template.json", TypeOf<SceneObject>(), [](AssetReader& reader) -> Ref<EngineObject> {
    return TemplateReader::ReadTemplate(reader);
});

struct Templates {
    // Weak, so that being listed here keeps no template alive and does not count in use_count.
    std::vector<Weak<SceneObject>> roots;
};

// Goes into records and lists, however nested. A list that holds the target twice counts as two,
// because each entry is a reference of its own.
long CountReferences(const Slot& slot, const SceneObject& target) {
    long count = 0;
    std::visit(Overloaded{
                   [&](const ReferenceSlot& reference) { count = reference.get().get() == &target; },
                   [&](const RecordSlot& record) {
                       for (const Field& field : record.fields()) count += CountReferences(field.slot, target);
                   },
                   [&](const ListSlot& list) {
                       for (size_t i = 0; i < list.size(); ++i) count += CountReferences(list.at(i), target);
                   },
                   [](const auto&) {},
               },
               slot);
    return count;
}

// Looks through the components of the whole tree, but counts only references to the root itself,
// not to objects below it.
long CountReferencesFromWithin(SceneObject& root) {
    long count = 0;
    root.VisitTree([&](SceneObject& object) {
        for (const Ref<Component>& component : object.GetComponents())
            for (const Field& field : FieldList::Of(*component)) count += CountReferences(field.slot, root);
    });
    return count;
}

/// The `index`th component of the type. One that is there already, because it is required or came with a template,
/// is taken instead of a new one.
Ref<Component> ComponentAt(SceneObject& object, const Type& type, size_t index) {
    for (const Ref<Component>& component : object.GetComponents())
        if (component->GetType() == type && index-- == 0) return component;
    return object.AddComponent(type);
}

}  // namespace

Ref<SceneObject> TemplateReader::ReadTemplate(AssetReader& asset) {
    const JsonNode json = asset.ReadJson();
    TemplateReader reader(asset);
    Ref<SceneObject> root = reader.NewObject(json);
    const JsonNode* name = json.Find(NameKey);
    // Named before Build, since the name begins the paths that errors are reported under.
    root->SetName(name ? name->GetText() : asset.GetAssetName());
    reader.Build(json, *root, root->GetName());
    reader.Finish(root);
    return root;
}

Ref<SceneObject> TemplateReader::ReadScene(AssetReader& asset) {
    constexpr std::string_view ObjectsKey = "objects";
    const JsonNode json = asset.ReadJson();
    // With an empty field list, any key besides "objects" is an error.
    FieldReader(asset).ReadFields(json, {}, std::span(&ObjectsKey, 1));
    TemplateReader reader(asset);
    auto holder = Make<SceneObject>(asset.GetAssetName());
    reader.BuildChildren(json.Get(ObjectsKey), *holder, holder->GetName());
    reader.Finish(holder);
    return holder;
}

void TemplateReader::DestroyUnreferenced() {
    auto& roots = Lasting<Templates>().roots;
    for (const Weak<SceneObject>& entry : roots) {
        const Ref<SceneObject> root = entry.lock();
        // The 1 is the lock held here. If two component fields point at the root and nothing else
        // holds it, the count is 3 = 1 + 2 and it is destroyed; one holder elsewhere makes it 4
        // and it stays. A root that is in a scene is left alone.
        if (Alive(root) && !root->GetScene() && root.use_count() == 1 + CountReferencesFromWithin(*root))
            root->DestroyNow();
    }
    // Erased after the loop, which must not have its list changed under it.
    std::erase_if(roots, [](const Weak<SceneObject>& root) { return !Alive(root); });
}

Ref<SceneObject> TemplateReader::NewObject(const JsonNode& json) {
    const JsonNode* base = json.Find(TemplateKey);
    if (!base) return Make<SceneObject>();
    Ref<SceneObject> copy;
    // A copy is taken, so changes made by this file do not reach the template that it is based on.
    _asset.At(".template", [&] { copy = _asset.LoadReference<SceneObject>(base->GetText())->CopyAsTemplate(); });
    return copy;
}

void TemplateReader::Build(const JsonNode& json, SceneObject& object, const std::string& path) {
    // The object's own entry goes first, so its fields are filled before those of its components
    // and children.
    _pending.push_back({&json, &object, &object, path});
    if (const JsonNode* components = json.Find(ComponentsKey))
        _asset.At(path, [&] { BuildComponents(*components, object, path); });
    if (const JsonNode* children = json.Find(ChildrenKey)) BuildChildren(*children, object, path);
}

void TemplateReader::BuildComponents(const JsonNode& json, SceneObject& object, const std::string& path) {
    for (const auto& [name, value] : json.GetMembers()) {
        const Type& type = FieldReader::RequireType(name, TypeOf<Component>());
        // A single value is treated as a list of one, so one component needs no brackets. An empty
        // list adds nothing.
        const auto all = value.IsList() ? std::span(value.GetItems()) : std::span(&value, 1);
        for (size_t i = 0; i < all.size(); ++i) {
            // A later component may yet replace the transform, so that is looked up when its turn comes.
            Component* component = ComponentAt(object, type, i).get();
            _pending.push_back({&all[i], type.IsA(TypeOf<Transform>()) ? nullptr : component, &object,
                                fmt::format("{}: {}", path, name)});
        }
    }
}

void TemplateReader::BuildChildren(const JsonNode& json, SceneObject& parent, const std::string& path) {
    // Taken before the loop, so an item can match only a child that came with the template. Two
    // new items of the same name therefore make two children.
    const std::vector<Ref<SceneObject>> inherited = parent.GetChildren();
    size_t count = 0;
    // Read inside At, so that an error about a value that is no list names the parent's path.
    _asset.At(path, [&] { count = json.GetItems().size(); });
    for (size_t i = 0; i < count; ++i) {
        const JsonNode& item = json.GetItems()[i];
        Ref<SceneObject> child;
        _asset.At(fmt::format("{}/[{}]", path, i), [&] {
            const std::string& name = item.Get(NameKey).GetText();
            const auto found = std::ranges::find(inherited, name, &SceneObject::GetName);
            // If the template brought a child "Arm", an item named "Arm" changes that child. With
            // a "template" key of its own, the item becomes a further child instead.
            const bool isChange = found != inherited.end() && !item.Find(TemplateKey);
            child = isChange ? *found : NewObject(item);
            child->SetName(name);
            child->SetParent(&parent, false);
        });
        Build(item, *child, path + '/' + child->GetName());
    }
}

void TemplateReader::Finish(const Ref<SceneObject>& root) {
    auto& roots = Lasting<Templates>().roots;
    std::erase_if(roots, std::mem_fn(&Weak<SceneObject>::expired));
    // Listed before the fields are read, so that a tree that already points at itself when a field
    // fails can still be found and ended.
    roots.push_back(root);

    for (Pending& pending : _pending) {
        // No more components are added by this reader now, so the transform found here is the one
        // to fill.
        if (!pending.target) pending.target = &pending.object->GetTransform();
        // Only the object's own entry may carry the object keys. For a component the span is
        // empty, and "name" there must be a real field.
        const auto otherKeys =
            std::span(ObjectKeys).first(pending.target == pending.object ? std::size(ObjectKeys) : 0);
        _asset.At(pending.place, [&] {
            FieldReader(_asset, pending.object).ReadFields(*pending.json, FieldList::Of(*pending.target), otherKeys);
        });
    }
    // A loop of its own, so that no target is told before the fields of the whole tree have been
    // read.
    for (const Pending& pending : _pending) _asset.At(pending.place, [&] { pending.target->OnFieldsChanged(); });
}

}  // namespace Engine
