#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/binding/BoundMember.h"

namespace Engine {

/// A class, enumeration or static library that scripts can see. Binding only fills this in: the Lua functions are made
/// when a script first needs them.
class BoundClass {
public:
    using Members = std::map<std::string, BoundMember, std::less<>>;

    BoundClass(LuaState& state, std::string name, std::string path, const Type* type, const Type* base);
    BoundClass(const BoundClass&) = delete;
    BoundClass& operator=(const BoundClass&) = delete;

    LuaState& GetState() const { return _state; }

    /// As errors give it: "Halvane.ListPool<string>".
    const std::string& GetName() const { return _name; }

    /// As scripts reach it: "Halvane.ListPool_string". Empty for a class that has no table.
    const std::string& GetPath() const { return _path; }

    /// Gives a class that scripts met only through its objects the table at that path.
    void SetPath(std::string path);

    /// For a class without a table that scripts know by another name, such as a delegate type's.
    void SetName(std::string name) { _name = std::move(name); }

    /// Null for a static library.
    const Type* GetType() const { return _type; }

    /// The nearest bound class at or above the declared base.
    const BoundClass* GetBase() const;

    /// Its own, without those of its bases.
    const Members& GetMembers() const { return _members; }

    /// Here or in a base; a constructor is not inherited. Null when there is none.
    const BoundMember* Find(std::string_view name) const;

    void AddFunction(const char* name, const Form& form);
    void AddFunction(const char* name, const Form& form, Defaults defaults);
    void AddVariable(const char* name, BoundMember::Kind kind, const Form& getter, const Form& setter = {});
    void AddConstant(std::string_view name, const Value& value);
    void AddIndexer(const Form& getter, const Form& setter);

    /// Keeps a copy of the names of a form's parameters for as long as the class, for the form to point to.
    std::span<const std::string_view> KeepNames(std::span<const std::string_view> names);

    /// Makes the table at the top of the stack this class's table.
    void AttachToTable(lua_State* handle) const;

    /// Pushes the metatable of its objects.
    void PushMetatable(LuaStack& stack) const;

private:
    static int ReadStatic(lua_State* handle);
    static int WriteStatic(lua_State* handle);

    BoundMember& Add(std::string_view name, BoundMember::Kind kind);
    void PushNewMetatable(LuaStack& stack) const;

    LuaState& _state;
    std::string _name;
    std::string _path;
    const Type* _type;
    const Type* _base;
    Members _members;
    std::deque<std::vector<std::string_view>> _names;
    mutable int _metatable = 0;
};

}  // namespace Engine
