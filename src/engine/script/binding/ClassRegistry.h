#pragma once

#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/script/LuaState.h"

namespace Engine {

/// The modules, classes, enumerations and delegate types of one state.
class ClassRegistry {
public:
    explicit ClassRegistry(LuaState& state);

    /// In the order they were bound.
    const std::deque<BoundClass>& GetAll() const { return _classes; }

    void SetModule(std::string_view path);

    /// A class in the current module, or the one that the type has already. Without a name it has no table.
    BoundClass& Add(std::string_view name, const Type* type, const Type* base);
    void AddFunction(const char* name, const Form& form);
    void AddFirstUse(const std::string& path, const Type& type, LuaState::Unit unit);
    void AddDelegateType(const Type& boxType, LuaState::DelegateMaker maker);

    /// The class of the type, or else of its nearest base that has one. Binds a first-use class on the way.
    const BoundClass& Nearest(const Type& type);

    /// As scripts know the type.
    std::string NameOf(const Type& type) const;

    /// Null for what is no class table.
    const Type* FindTypeOfTable(const void* table) const;

    const Object& ObjectOf(const Type& type);
    const Ref<Object>& Intern(const EnumBoxer& boxer, int value);
    Ref<Object> MakeDelegate(const Type& boxType, const Ref<ScriptFunction>& function) const;

    /// Pushes the metatable for the object, and gives the object's type.
    const Type& PushMetatableOf(LuaStack& stack, const Object& object);

    /// The weak table from objects' addresses to their Lua values.
    void PushIdentities(lua_State* handle) const;

    /// One of the runtime's own Lua functions.
    void PushHelper(lua_State* handle, const char* name) const;

private:
    struct FirstUse {
        std::string path;
        LuaState::Unit unit;
    };

    struct Resolved {
        const Type* type;
        const BoundClass* bound;
    };

    void BindFirstUse(const Type& type);
    std::string PathOf(std::string_view name) const;
    void AttachTable(const BoundClass& bound);

    LuaState& _state;
    std::string _module;
    std::deque<BoundClass> _classes;
    std::map<std::string, BoundClass> _moduleFunctions;
    std::unordered_map<const Type*, BoundClass*> _byType;
    std::unordered_map<const void*, const Type*> _byTable;
    std::unordered_map<const std::type_info*, Resolved> _resolved;
    std::unordered_map<const Type*, FirstUse> _firstUses;
    std::unordered_map<const Type*, LuaState::DelegateMaker> _delegateMakers;
    std::unordered_map<const Type*, Ref<Object>> _typeObjects;
    std::map<std::pair<const Type*, int>, Ref<Object>> _enumValues;
    int _identities = 0;
    int _helpers = 0;
};

}  // namespace Engine
