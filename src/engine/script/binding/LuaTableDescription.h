#pragma once

#include "engine/script/binding/ClassTable.h"

namespace Engine {

/// What a table that Lua code makes holds, for the reference of the script surface, which binding does not show it:
/// each function by a C++ signature that stands for what it takes and gives, with a name for each parameter, and each
/// field by its type. Nothing calls them.
class LuaTableDescription {
public:
    explicit LuaTableDescription(BoundClass& table) : _table(table) {}

    template <class Signature>
    requires TakesParameters<Signature*, 0> LuaTableDescription& Function(const char* name) {
        return Function<Signature>(name, ParameterNames<0>());
    }

    template <class Signature, std::size_t Count>
    requires TakesParameters<Signature*, Count> LuaTableDescription& Function(const char* name,
                                                                              const ParameterNames<Count>& names,
                                                                              std::same_as<Defaults> auto... defaults) {
        Form form = Forms::Described<Signature>::Of();
        form.names = _table.KeepNames(names.names);
        _table.AddFunction(name, form, std::move(defaults)...);
        return *this;
    }

    /// A plain field of the table, which a script may also assign.
    template <class T>
    LuaTableDescription& Field(const char* name) {
        Form setter = Forms::Described<void(T)>::Of();
        setter.names = Forms::SetterNames;
        _table.AddVariable(name, BoundMember::Kind::Variable, Forms::Described<T()>::Of(), setter);
        return *this;
    }

private:
    BoundClass& _table;
};

}  // namespace Engine
