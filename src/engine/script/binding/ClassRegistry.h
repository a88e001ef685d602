#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/script/LuaState.h"

namespace Engine {

/// The modules, classes, enumerations and delegate types of one state.
class ClassRegistry {
public:
    /// A type of delegate that a Lua function can stand for. It goes by the path of its constructor, where scripts have
    /// one, and else by its signature.
    struct DelegateType {
        std::string constructor;
        /// Of the function that the delegate calls.
        Describer signature;
    };

    explicit ClassRegistry(LuaState& state);

    /// In the order they were bound.
    const std::deque<BoundClass>& GetAll() const { return _classes; }

    /// By module: the functions of the module itself, in a class without a type whose path is the module's.
    const std::map<std::string, BoundClass>& GetModuleFunctions() const { return _moduleFunctions; }

    /// A table that the state's own Lua code makes, such as `Engine.Routine`. Nothing in it is bound: it is described
    /// only for the reference of the script surface.
    struct LuaTable {
        LuaTable(LuaState& state, const std::string& path, std::string summary)
            : summary(std::move(summary)), members(state, path, {}, nullptr, nullptr) {}

        std::string summary;
        BoundClass members;
    };

    /// By path.
    const std::map<std::string, LuaTable>& GetLuaTables() const { return _luaTables; }

    /// Describes it again when it is described already.
    LuaTable& DescribeLuaTable(const std::string& path, std::string summary);

    /// By the type of their boxes.
    const std::unordered_map<const Type*, DelegateType>& GetDelegateTypes() const { return _delegateTypes; }

    /// Of the classes that are still left to their first use, sorted.
    std::vector<std::string> GetFirstUsePaths() const;

    void SetModule(std::string_view path);

    /// A class in the current module, or the one that the type has already. Without a name it has no table.
    BoundClass& Add(std::string_view name, const Type* type, const Type* base);
    void AddFunction(const char* name, const Form& form, std::span<const std::string_view> names = {});
    void AddFirstUse(const std::string& path, const Type& type, LuaState::Unit unit);
    void AddDelegateType(const Type& boxType, LuaState::DelegateMaker maker, Describer signature);

    /// Names the delegate type after the function of the current module that makes it.
    void NameDelegateType(const Type& boxType, std::string_view constructor, Describer signature);

    /// The class of the type, or else of its nearest base that has one. Binds a first-use class on the way.
    const BoundClass& Nearest(const Type& type);

    /// As scripts know the type, and errors name it.
    std::string NameOf(const Type& type) const;

    /// The path of the type's class table, where it has one, or else its name.
    std::string PathOrNameOf(const Type& type) const;

    /// Whether the type's objects carry plain values, such as vectors, enumerations and delegates.
    static bool IsBox(const Type& type);

    /// The number of one of the values that an enumeration binds.
    std::optional<int> NumberOf(const Object& enumValue) const;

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
    std::map<std::string, LuaTable> _luaTables;
    std::unordered_map<const Type*, BoundClass*> _byType;
    std::unordered_map<const void*, const Type*> _byTable;
    std::unordered_map<const std::type_info*, Resolved> _resolved;
    std::unordered_map<const Type*, FirstUse> _firstUses;
    std::unordered_map<const Type*, LuaState::DelegateMaker> _delegateMakers;
    std::unordered_map<const Type*, DelegateType> _delegateTypes;
    std::unordered_map<const Type*, Ref<Object>> _typeObjects;
    std::map<std::pair<const Type*, int>, Ref<Object>> _enumValues;
    int _identities = 0;
    int _helpers = 0;
};

}  // namespace Engine
