#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Enumeration.h"
#include "engine/core/List.h"
#include "engine/core/Maths.h"
#include "engine/core/Rect.h"
#include "engine/core/Type.h"

namespace Engine {

struct EnumSlot;
struct ReferenceSlot;
struct RecordSlot;
struct ListSlot;

/// Where a stored value lives. It is valid as long as the member it was made from.
using Slot = std::variant<bool*, std::int32_t*, std::int64_t*, float*, double*, std::string*, Vector2*, Vector3*,
                          Vector4*, Rotation*, Color*, Rect*, EnumSlot, ReferenceSlot, RecordSlot, ListSlot>;

struct EnumSlot {
    std::span<const EnumEntry> entries;
    std::function<int()> get;
    std::function<void(int)> set;
};

/// A scene object, component or asset.
struct ReferenceSlot {
    const Type* type;
    std::function<Ref<EngineObject>()> get;
    /// An object of another type is stored as null.
    std::function<void(const Ref<EngineObject>&)> set;
};

/// A part of its owner that has a `ListFields` of its own.
struct RecordSlot {
    std::function<FieldList()> fields;
};

struct ListSlot {
    std::function<std::size_t()> size;
    std::function<void(std::size_t)> resize;
    std::function<Slot(std::size_t)> at;
};

struct Field {
    std::string_view name;
    Slot slot;
};

/// The stored fields of one object, as its `ListFields` gives them:
///
///     fields.Add("speed", _speed).Add("target", _target);
///
/// A field is a plain value, an enumeration with `EnumEntries`, a `Ref` to an engine object, a record (anything else
/// with a `ListFields`, held directly or by `Ref`) or a vector of these.
class FieldList {
public:
    using Remap = std::function<Ref<EngineObject>(const Ref<EngineObject>&)>;

    template <class T>
    static FieldList Of(T& owner) {
        FieldList fields;
        owner.ListFields(fields);
        return fields;
    }

    /// `name` must outlive the list, as a literal does.
    template <class T>
    FieldList& Add(std::string_view name, T& member) {
        return Append(name, SlotOf(member));
    }

    const Slot* Find(std::string_view name) const;
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

    /// Takes the values of another object of the same class, by name, passing each reference through `remap`.
    void CopyFrom(const FieldList& source, const Remap& remap) const;
    void DropReferences() const;

private:
    FieldList& Append(std::string_view name, Slot slot);

    template <class T>
    static Slot SlotOf(T& member) {
        if constexpr (std::is_enum_v<T>) {
            return EnumSlot{EnumEntries(T{}), [&member] { return static_cast<int>(member); },
                            [&member](int value) { member = static_cast<T>(value); }};
        } else if constexpr (requires(FieldList & fields) { member.ListFields(fields); }) {
            return RecordSlot{[&member] { return Of(member); }};
        } else {
            return &member;
        }
    }

    template <class T>
    static Slot SlotOf(Ref<T>& member) {
        if constexpr (std::derived_from<T, EngineObject>) {
            return ReferenceSlot{&TypeOf<T>(), [&member]() -> Ref<EngineObject> { return member; },
                                 [&member](const Ref<EngineObject>& object) { member = As<T>(object); }};
        } else {
            return RecordSlot{[&member] { return Of(*(member ? member : member = Make<T>())); }};
        }
    }

    /// A list that scripts share is made when a template first fills it.
    template <class T>
    static Slot SlotOf(Ref<List<T>>& member) {
        const auto list = [&member]() -> List<T>& { return *(member ? member : member = Make<List<T>>()); };
        return ListSlot{[&member] { return member ? member->size() : 0; },
                        [list](std::size_t size) { list().resize(size); },
                        [list](std::size_t index) { return SlotOf(list()[index]); }};
    }

    template <class T>
    static Slot SlotOf(std::vector<T>& member) {
        return ListSlot{[&member] { return member.size(); }, [&member](std::size_t size) { member.resize(size); },
                        [&member](std::size_t index) { return SlotOf(member[index]); }};
    }

    std::vector<Field> _fields;
};

}  // namespace Engine
