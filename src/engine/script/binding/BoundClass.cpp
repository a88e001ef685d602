/*
 * Holds the members of one bound class and turns them into Lua tables when they are needed.
 * Statics go through the class table, whose metamethods look members up by name and keep functions
 * once found. Objects use a metatable that is built on first use from the class and its bases, and
 * then stays in the registry. The Lua closures point straight at this object and its members, so
 * these must outlive them and stay in place.
 */
#include "engine/script/binding/BoundClass.h"

#include <lua.hpp>

#include "engine/core/Error.h"
#include "engine/script/LuaState.h"
#include "engine/script/binding/ClassRegistry.h"

namespace Engine {
namespace {

using Kind = BoundMember::Kind;

const BoundClass& ClassOfClosure(lua_State* handle) {
    return *static_cast<const BoundClass*>(lua_touserdata(handle, lua_upvalueindex(1)));
}

/// The member that the key of a metamethod names.
const BoundMember* MemberOfKey(const BoundClass& bound, const LuaStack& stack) {
    // A key that is not text, such as a number, names no member.
    return stack.KindAt(2) == LuaStack::Kind::Text ? bound.Find(stack.ReadText(2)) : nullptr;
}

// The getter behind the indexer's variable: it checks the object, then calls the Lua helper with
// it and leaves the proxy as the one result.
int PushIndexerProxy(LuaStack& stack, const Form&) {
    stack.RequireObject(1, TypeOf<Object>());
    stack.GetState().GetClasses().PushHelper(stack.GetHandle(), "MakeIndexerProxy");
    lua_pushvalue(stack.GetHandle(), 1);
    stack.Call(1);
    return 1;
}

}  // namespace

BoundClass::BoundClass(LuaState& state, std::string name, std::string path, const Type* type, const Type* base)
    : _state(state), _name(std::move(name)), _path(std::move(path)), _type(type), _base(base) {}

void BoundClass::SetPath(std::string path) {
    _name = path;
    _path = std::move(path);
}

const BoundClass* BoundClass::GetBase() const {
    // Looked up at each call, since a nearer class may have been bound meanwhile. The look-up can
    // itself bind a class that was waiting for its first use.
    return _base ? &_state.GetClasses().Nearest(*_base) : nullptr;
}

const BoundMember* BoundClass::Find(std::string_view name) const {
    if (const auto found = _members.find(name); found != _members.end()) return &found->second;
    const BoundClass* base = name == BoundMember::ConstructorName ? nullptr : GetBase();
    return base ? base->Find(name) : nullptr;
}

BoundMember& BoundClass::Add(std::string_view name, Kind kind) {
    const auto [entry, isNew] = _members.try_emplace(std::string(name), *this, std::string(name), kind);
    // A name may be added again only as a function, which gives it another overload. A variable
    // added twice, or a function and a variable of one name, throws.
    if (!isNew && (kind != Kind::Function || entry->second.GetKind() != kind))
        throw Error("{}.{} is bound twice", _name, name);
    return entry->second;
}

void BoundClass::AddFunction(const char* name, const Form& form) {
    AddFunction(name, form, Defaults());
}

void BoundClass::AddFunction(const char* name, const Form& form, Defaults defaults) {
    // Defaults fill the last parameters, so there can be no more of them than parameters, and none
    // for a variadic form.
    if (defaults.values.size() > (form.isVariadic ? 0 : form.tests.size()))
        throw Error("{}.{} has defaults that it cannot use", _name, name);
    Add(name, Kind::Function).AddOverload(form, std::move(defaults));
}

void BoundClass::AddVariable(const char* name, Kind kind, const Form& getter, const Form& setter) {
    Add(name, kind).SetAccessors(getter, setter);
}

void BoundClass::AddConstant(std::string_view name, const Value& value) {
    Add(name, Kind::StaticVariable).SetConstant(value);
}

void BoundClass::AddIndexer(const Form& getter, const Form& setter) {
    AddFunction("GetItem", getter);
    AddFunction("SetItem", setter);
    Form proxy{PushIndexerProxy};
    proxy.result = Describe<Words::Table>;
    // No setter is passed, so the proxy can be read but not replaced.
    AddVariable("this", Kind::Variable, proxy);
}

std::span<const std::string_view> BoundClass::KeepNames(std::span<const std::string_view> names) {
    if (names.empty()) return {};
    // A deque does not move its elements when it grows at the end, so spans given out earlier stay
    // valid. Only the views are copied: the characters must live as long.
    return _names.emplace_back(names.begin(), names.end());
}

// The class table itself stays empty, so that every assignment to it is seen. Functions are kept in a table behind it.
void BoundClass::AttachToTable(lua_State* handle) const {
    // Pushes a new table with one metamethod, which finds this class through its upvalue.
    const auto pushMetatable = [&](const char* event, lua_CFunction function) {
        lua_createtable(handle, 0, 1);
        lua_pushlightuserdata(handle, const_cast<BoundClass*>(this));
        lua_pushcclosure(handle, function, 1);
        lua_setfield(handle, -2, event);
    };
    pushMetatable("__newindex", WriteStatic);
    lua_newtable(handle);
    pushMetatable("__index", ReadStatic);
    lua_setmetatable(handle, -2);
    lua_setfield(handle, -2, "__index");
    // With this field set, a script's getmetatable gives false, and its setmetatable on the class
    // table raises an error.
    lua_pushboolean(handle, false);
    lua_setfield(handle, -2, "__metatable");
    lua_setmetatable(handle, -2);
}

int BoundClass::ReadStatic(lua_State* handle) {
    const BoundClass& bound = ClassOfClosure(handle);
    LuaStack stack(handle, bound._state);
    return stack.Guard([&] {
        const BoundMember* member = MemberOfKey(bound, stack);
        if (!member) return 0;
        // A variable is read anew each time, as its value may change.
        if (member->GetKind() != Kind::Function) return member->Get(stack);
        member->PushClosure(handle);
        lua_pushvalue(handle, 2);
        lua_pushvalue(handle, -2);
        // Index 1 is the table behind the class table. Storing the function there lets the next
        // look-up find it without coming here.
        lua_rawset(handle, 1);
        return 1;
    });
}

int BoundClass::WriteStatic(lua_State* handle) {
    const BoundClass& bound = ClassOfClosure(handle);
    LuaStack stack(handle, bound._state);
    return stack.Guard([&] {
        const BoundMember* member = MemberOfKey(bound, stack);
        if (!member) throw Error("{} has no variable {}", bound._name, stack.ReadText(2));
        // Without the key, the stack holds the table and the value, which is the (object, value)
        // that a setter expects.
        lua_remove(handle, 2);
        return member->Set(stack);
    });
}

void BoundClass::PushMetatable(LuaStack& stack) const {
    // Zero means not built yet, as luaL_ref does not give that slot. Members added after the build
    // do not reach the objects.
    if (!_metatable) {
        PushNewMetatable(stack);
        _metatable = luaL_ref(stack.GetHandle(), LUA_REGISTRYINDEX);
    }
    lua_rawgeti(stack.GetHandle(), LUA_REGISTRYINDEX, _metatable);
}

// Inherited members are copied down, so that a look-up costs the same at any depth.
void BoundClass::PushNewMetatable(LuaStack& stack) const {
    lua_State* handle = stack.GetHandle();
    _state.GetClasses().PushHelper(handle, "MakeMetatable");
    stack.PushText(_name);
    // With the helper and the name alone on the stack the count is 2, so the four tables take
    // places 3 to 6, in the order of the helper's parameters.
    const int functions = stack.Count() + 1, getters = functions + 1, setters = functions + 2, metatable = setters + 1;
    for (int table = functions; table <= metatable; ++table) lua_newtable(handle);

    for (const BoundClass* source = this; source; source = source->GetBase()) {
        for (const auto& [name, member] : source->_members) {
            // Skips a member that a more derived class hides, and a base's constructor, which the
            // look-up does not inherit.
            if (Find(name) != &member) continue;
            member.PushClosure(handle);
            // Lua looks for operators in the metatable itself, so these go there as well as among
            // the functions.
            if (member.GetKind() == Kind::Function && name.starts_with("__")) {
                lua_pushvalue(handle, -1);
                lua_setfield(handle, metatable, name.c_str());
            }
            lua_setfield(handle, member.GetKind() == Kind::Function ? functions : getters, name.c_str());
            if (member.GetKind() == Kind::Function) continue;
            // A read-only variable gets a setter too, so that assigning to it says it cannot be
            // assigned, not that it is missing.
            member.PushSetter(handle);
            lua_setfield(handle, setters, name.c_str());
        }
    }
    stack.Call(5);
}

}  // namespace Engine
