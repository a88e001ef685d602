/*
 * Fills an object's fields from JSON and makes whole assets out of ".asset.json" files. ReadFields
 * matches each key to a field's slot, ReadSlot picks the reading by the slot's kind, and records,
 * lists and inline assets lead back into these methods. Each step goes through AssetReader::At, so
 * an error can name its place. References become null, an inline asset, something inside the
 * template around _origin, or an asset loaded by path.
 */
#include "engine/assets/FieldReader.h"

#include <algorithm>
#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Overloaded.h"
#include "engine/scene/Component.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

constexpr std::string_view TypeKey = "$type";
constexpr std::string_view NameKey = "$name";
// Keys of an asset that are not fields; ReadFields would otherwise refuse them as unknown.
constexpr std::string_view AssetKeys[] = {TypeKey, NameKey};

// The format promises no more than an EngineObject, as only "$type" inside the file tells the
// rest. A search for a narrower type therefore reaches these files in its possible pass.
const AssetFormat StoredFieldsFormat(".asset.json", TypeOf<EngineObject>(), [](AssetReader& reader) {
    const JsonNode json = reader.ReadJson();
    return FieldReader(reader).ReadAsset(json, TypeOf<EngineObject>());
});

/// The entry of that name among fields or an enumeration's names.
template <class Entries>
const auto& Named(const Entries& entries, std::string_view name, std::string_view what) {
    // Gives a reference into `entries`, which must outlive its use.
    for (const auto& entry : entries)
        if (entry.name == name) return entry;
    std::vector<std::string> names;
    for (const auto& entry : entries) names.emplace_back(entry.name);
    throw Error("there is no {} \"{}\" (known: {})", what, name, Join(names, ", "));
}

void Read(const JsonNode& json, bool& flag) {
    flag = json.GetFlag();
}

void Read(const JsonNode& json, std::int64_t& number) {
    number = json.GetInteger();
}

void Read(const JsonNode& json, std::int32_t& number) {
    // A number such as 3000000000 is refused instead of wrapping round.
    if (!std::in_range<std::int32_t>(json.GetInteger())) throw Error("{} is out of range", json.GetInteger());
    number = static_cast<std::int32_t>(json.GetInteger());
}

void Read(const JsonNode& json, double& number) {
    number = json.GetNumber();
}

void Read(const JsonNode& json, float& number) {
    // Compared as a double, before narrowing: 1e39 is an error and does not become infinity.
    if (std::abs(json.GetNumber()) > std::numeric_limits<float>::max())
        throw Error("{} is out of range", json.GetNumber());
    number = static_cast<float>(json.GetNumber());
}

void Read(const JsonNode& json, std::string& text) {
    text = json.GetText();
}

template <int Count>
void Read(const JsonNode& json, glm::vec<Count, float>& vector) {
    const JsonNode::Items& items = json.GetItems();
    if (items.size() != Count) throw Error("expected {} numbers, got {}", Count, items.size());
    for (int i = 0; i < Count; ++i) Read(items[i], vector[i]);
}

template <class Vector>
Vector ReadVector(const JsonNode& json) {
    Vector vector;
    Read(json, vector);
    return vector;
}

void Read(const JsonNode& json, Rect& rect) {
    const auto numbers = ReadVector<Vector4>(json);
    rect = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Read(const JsonNode& json, Rotation& rotation) {
    // Four numbers are a quaternion stored as x, y, z, w, while the constructor takes w first.
    // Normalizing lets [0, 0, 0, 2] stand for no rotation. Any other length is read as three
    // angles, and fails there unless it is three.
    if (std::ssize(json.GetItems()) == Vector4::length()) {
        const auto parts = ReadVector<Vector4>(json);
        rotation = Normalized(Rotation(parts.w, parts.x, parts.y, parts.z));
    } else {
        rotation = FromAngles(ReadVector<Vector3>(json));
    }
}

void Read(const JsonNode& json, Color& color) {
    if (json.IsList()) {
        // Three channels get an alpha of 1, so [1, 0, 0] is opaque red; a list of any length but
        // three or four is an error.
        const bool hasAlpha = std::ssize(json.GetItems()) == Vector4::length();
        const Vector4 channels = hasAlpha ? ReadVector<Vector4>(json) : Vector4(ReadVector<Vector3>(json), 1);
        color = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::optional<Color> parsed = Color::Parse(json.GetText());
    if (!parsed) throw Error("\"{}\" is not a colour", json.GetText());
    color = *parsed;
}

/// The object itself, or the component of it that a field of `type` is after.
Ref<EngineObject> PartOf(SceneObject& object, const Type& type) {
    // Holds for SceneObject and the types it derives from, so a field that accepts any
    // EngineObject gets the object and not a component.
    if (TypeOf<SceneObject>().IsA(type)) return Share(&object);
    if (Ref<Component> component = object.GetComponent(type)) return component;
    throw Error("\"{}\" has no {}", object.GetName(), type.GetShortName());
}

}  // namespace

void FieldReader::ReadFields(const JsonNode& json, const FieldList& fields,
                             std::span<const std::string_view> otherKeys) {
    // The JSON leads, not the field list: a field that it leaves out keeps the value it had, and a
    // key that matches no field is an error.
    for (const JsonNode::Member& member : json.GetMembers()) {
        if (std::ranges::count(otherKeys, member.key) > 0) continue;
        const Slot& slot = Named(fields, member.key, "field").slot;
        _asset.At('.' + member.key, [&] { ReadSlot(member.value, slot); });
    }
}

Ref<EngineObject> FieldReader::ReadAsset(const JsonNode& json, const Type& type) {
    // "$type" may be left out when the field already asks for a particular type, which is then
    // created as it is. A plain EngineObject says too little, so there the key is needed.
    const bool needsType = type == TypeOf<EngineObject>() || json.Find(TypeKey);
    const Type& exactType = needsType ? RequireType(json.Get(TypeKey).GetText(), type) : type;
    if (exactType.IsA(TypeOf<Component>()) || exactType == TypeOf<SceneObject>())
        throw Error("a {} belongs in a template, and is named by its path", exactType.GetShortName());

    auto asset = As<EngineObject>(exactType.Create());
    if (const JsonNode* name = json.Find(NameKey)) asset->SetName(name->GetText());

    // Every copy of a template shares the asset, so it cannot point into the template.
    FieldReader(_asset).ReadFields(json, FieldList::Of(*asset), AssetKeys);
    // Called once all fields are in, since an asset may derive state from several of them, as
    // BundleManifest does with its lookup.
    asset->OnFieldsChanged();
    return asset;
}

const Type& FieldReader::RequireType(const std::string& name, const Type& base) {
    const Type* type = Type::Find(name);
    if (!type) throw Error("no one class goes by the name \"{}\"", name);
    if (!type->IsA(base)) throw Error("{} is not a kind of {}", name, base.GetShortName());
    return *type;
}

// Plain values go to the Read overload for their C++ type. Enumerations are stored by name, so
// their numbers can change without touching the files.
void FieldReader::ReadSlot(const JsonNode& json, const Slot& slot) {
    std::visit(Overloaded{
                   [&]<class T>(T* value) { Read(json, *value); },
                   [&](const EnumSlot& choice) { choice.set(Named(choice.entries, json.GetText(), "choice").value); },
                   [&](const ReferenceSlot& reference) { reference.set(ReadReference(json, *reference.type)); },
                   [&](const RecordSlot& record) { ReadFields(json, record.fields()); },
                   [&](const ListSlot& list) { ReadList(json, list); },
               },
               slot);
}

void FieldReader::ReadList(const JsonNode& json, const ListSlot& list) {
    const JsonNode::Items& items = json.GetItems();
    // Emptying the list first makes every element start afresh; otherwise an old element would
    // lend its values to fields that the JSON leaves out.
    list.resize(0);
    list.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        _asset.At(fmt::format("[{}]", i), [&] { ReadSlot(items[i], list.at(i)); });
}

Ref<EngineObject> FieldReader::ReadReference(const JsonNode& json, const Type& type) {
    if (json.IsNull()) return nullptr;
    if (json.IsObject()) return ReadAsset(json, type);

    const std::string& path = json.GetText();
    // A leading "." or "/" always means a path inside the template, so an asset's path cannot
    // begin with either.
    if (path.starts_with('.') || path.starts_with('/')) return PartOf(FindInside(path), type);
    // Components are not assets of their own, so for them the path names a template, and PartOf
    // picks the component from its object.
    if (!type.IsA(TypeOf<Component>())) return _asset.LoadReference(path, type);

    // A component does not hold its object, so this reference holds the template in its place.
    const Ref<SceneObject> other = _asset.LoadReference<SceneObject>(path);
    return Ref<EngineObject>(other, PartOf(*other, type).get());
}

SceneObject& FieldReader::FindInside(std::string_view path) const {
    // ReadAsset reads fields without an origin, so such a path inside an asset ends here.
    if (!_origin) throw Error("\"{}\" is a path inside a template, which an asset cannot hold", path);
    if (path == ".") return *_origin;
    if (path == "/") return _origin->GetRoot();
    // "/Body/Arm" asks the root for "Body/Arm", while "./Arm" and "Arm" both ask the origin for
    // "Arm".
    if (path.starts_with('/')) return _origin->GetRoot().RequireChild(path.substr(1));
    return _origin->RequireChild(path.starts_with("./") ? path.substr(2) : path);
}

}  // namespace Engine
