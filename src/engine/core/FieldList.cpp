#include "engine/core/FieldList.h"

#include <algorithm>

#include "engine/core/Overloaded.h"

namespace Engine {
namespace {

void Copy(const Slot& source, const Slot& target, const FieldList::Remap& remap) {
    std::visit(
        Overloaded{
            [&]<class T>(T* value) { *std::get<T*>(target) = *value; },
            [&](const EnumSlot& value) { std::get<EnumSlot>(target).set(value.get()); },
            [&](const ReferenceSlot& value) { std::get<ReferenceSlot>(target).set(remap(value.get())); },
            [&](const RecordSlot& from) { std::get<RecordSlot>(target).fields().CopyFrom(from.fields(), remap); },
            [&](const ListSlot& from) {
                const auto& to = std::get<ListSlot>(target);
                to.resize(from.size());
                for (size_t i = 0; i < from.size(); ++i) Copy(from.at(i), to.at(i), remap);
            },
        },
        source);
}

void DropReferencesOf(const Slot& slot) {
    if (const auto* reference = std::get_if<ReferenceSlot>(&slot)) reference->set(nullptr);
    if (const auto* record = std::get_if<RecordSlot>(&slot)) record->fields().DropReferences();
    if (const auto* list = std::get_if<ListSlot>(&slot)) list->resize(0);
}

}  // namespace

FieldList& FieldList::Append(std::string_view name, Slot slot) {
    _fields.push_back({name, std::move(slot)});
    return *this;
}

const Slot* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &found->slot;
}

// Objects of one class list the same fields, unless one leaves out what it lacks, as a control does an event that a
// script took away; then the names match them, and a field that the source lacks keeps its value.
void FieldList::CopyFrom(const FieldList& source, const Remap& remap) const {
    for (size_t i = 0; i < _fields.size(); ++i) {
        const Field& field = _fields[i];
        const bool isInPlace = i < source._fields.size() && source._fields[i].name == field.name;
        if (const Slot* from = isInPlace ? &source._fields[i].slot : source.Find(field.name))
            Copy(*from, field.slot, remap);
    }
}

void FieldList::DropReferences() const {
    for (const Field& field : _fields) DropReferencesOf(field.slot);
}

}  // namespace Engine
