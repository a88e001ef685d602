/*
 * Maps C++ types to the classes that scripts see, and keeps the helpers and shared objects of one
 * Lua state. Classes are added under the current module, and a type with a deferred unit is bound
 * when its nearest class is first asked for. Pushing an object resolves its dynamic type to the
 * nearest bound class, and that answer is cached until a class or a deferred unit is added.
 * Enumeration boxes and type objects are made once for each key, so that they can be compared by
 * identity.
 */
#include "engine/script/binding/ClassRegistry.h"

#include <algorithm>
#include <lua.hpp>

#include "engine/core/Error.h"
#include "engine/core/ScopeExit.h"
#include "engine/script/binding/ObjectCell.h"
#include "engine/script/binding/TypeObject.h"

namespace Engine {
namespace {

// Looking a member up is written in Lua, where the trace compiler can see through it.
constexpr std::string_view Helpers = R"lua(
local collect = ...
local error, setmetatable, tostring, type = error, setmetatable, tostring, type
local Helpers = {}

-- Lua compares two objects only when they have the very same function for it.
local equals

-- The metatable comes with the class's operators in it. A class may be first used inside a finaliser, where a loop
-- over a table's pairs that grows hot never ends in this interpreter: so nothing here walks a table.
function Helpers.MakeMetatable(className, functions, getters, setters, metatable)
    local getItem, setItem = functions[".geti"], functions[".seti"]
    if metatable.__gc == nil then metatable.__gc = collect end
    if metatable.__metatable == nil then metatable.__metatable = className end
    equals = equals or metatable.__eq
    metatable.__eq = equals

    function metatable.__index(object, key)
        local found = functions[key]
        if found then return found end
        local get = getters[key]
        if get then return get(object) end
        if getItem and type(key) == "number" then return getItem(object, key) end
    end

    function metatable.__newindex(object, key, value)
        local set = setters[key]
        if set then return set(object, value) end
        if setItem and type(key) == "number" then return setItem(object, key, value) end
        error(className .. " has no variable " .. tostring(key), 0)
    end

    return metatable
end

function Helpers.MakeIndexerProxy(object)
    return setmetatable({}, {
        __index = function(_, key) return object:GetItem(key) end,
        __newindex = function(_, key, value) object:SetItem(key, value) end,
    })
end

return Helpers, setmetatable({}, {__mode = "v"})
)lua";

/// Pushes the table at a dotted path, making what is missing of it.
void PushTable(LuaStack& stack, std::string_view path) {
    lua_State* handle = stack.GetHandle();
    // The empty path is the globals table, where the recursion ends.
    if (path.empty()) return lua_pushvalue(handle, LUA_GLOBALSINDEX);
    const std::size_t dot = path.rfind('.');
    const std::string_view name = path.substr(dot + 1);
    // For "A.B.C" this pushes A.B and leaves C to look up; a name without a dot is looked up in
    // the globals.
    PushTable(stack, path.substr(0, dot == path.npos ? 0 : dot));
    stack.PushText(name);
    // Raw access here and below passes by the metamethods of class tables, which would refuse to
    // take a nested table as an unknown variable.
    lua_rawget(handle, -2);
    if (lua_isnil(handle, -1)) {
        lua_pop(handle, 1);
        lua_newtable(handle);
        stack.PushText(name);
        lua_pushvalue(handle, -2);
        // The parent is at -4, under the new table, the name and the copy. One reference to the
        // new table stays on the stack.
        lua_rawset(handle, -4);
    }
    if (!lua_istable(handle, -1)) throw Error("create table {} fail", name);
    // Drops the parent, so that each call leaves exactly one table more.
    lua_remove(handle, -2);
}

int OpenFirstUse(LuaStack& stack) {
    const auto& type = *static_cast<const Type*>(lua_touserdata(stack.GetHandle(), lua_upvalueindex(1)));
    // Runs when a script requires the path. Asking for the nearest class binds the type first, so
    // its table is complete when it is returned.
    PushTable(stack, stack.GetState().GetClasses().Nearest(type).GetPath());
    return 1;
}

/// The name of what a box holds, or else the type's own.
constexpr std::string_view BoxOpening = "Engine.Boxed<";

std::string_view UnboxedName(const Type& type) {
    const std::string_view name = type.GetName();
    // The opening has 13 characters, so "Engine.Boxed<int>", with 17, gives the 3 after it: "int".
    return name.starts_with(BoxOpening) ? name.substr(BoxOpening.size(), name.size() - BoxOpening.size() - 1) : name;
}

bool IsGenericClass(const Type& type) {
    // True for "ListPool<string>" but not for "Engine.Boxed<int>", which ends the same way but is
    // a box.
    return type.GetName().ends_with('>') && UnboxedName(type) == type.GetName();
}

}  // namespace

const Ref<Object>& EnumBoxer::Intern(LuaState& state, int value) const {
    return state.GetClasses().Intern(*this, value);
}

std::string NameForScripts(const ClassRegistry& classes, const Type& type) {
    return classes.PathOrNameOf(type);
}

std::string DescribeDelegate(const ClassRegistry& classes, const Type& boxType, Describer signature) {
    const auto found = classes.GetDelegateTypes().find(&boxType);
    // A delegate type goes by its constructor once it has one, and until then by its signature.
    const bool isNamed = found != classes.GetDelegateTypes().end() && !found->second.constructor.empty();
    return isNamed ? found->second.constructor : signature(classes);
}

std::string DescribeFunction(const ClassRegistry& classes, std::span<const Describer> parameters, Describer result) {
    std::string text = "function(";
    for (const Describer& parameter : parameters)
        text += (&parameter == parameters.data() ? "" : ", ") + parameter(classes);
    return text + ")" + (result ? " -> " + result(classes) : "");
}

ClassRegistry::ClassRegistry(LuaState& state) : _state(state) {
    _state.Protect([this](LuaStack& stack) {
        lua_State* handle = stack.GetHandle();
        LuaState::Load(stack, Helpers, "runtime");
        lua_pushcfunction(handle, ObjectCell::Collect);
        lua_call(handle, 1, 2);
        // The chunk returns the helpers and then the identities, and luaL_ref takes the top value,
        // so the identities are stored first. Their values are weak, so that table keeps no object
        // alive.
        _identities = luaL_ref(handle, LUA_REGISTRYINDEX);
        _helpers = luaL_ref(handle, LUA_REGISTRYINDEX);
    });
}

void ClassRegistry::SetModule(std::string_view path) {
    // The table is made before the module changes, so a path that is blocked by another value
    // throws and leaves the current module as it was.
    _state.Protect([&](LuaStack& stack) { PushTable(stack, path); });
    _module = path;
}

std::string ClassRegistry::PathOf(std::string_view name) const {
    return _module.empty() ? std::string(name) : fmt::format("{}.{}", _module, name);
}

BoundClass& ClassRegistry::Add(std::string_view name, const Type* type, const Type* base) {
    const std::string path = name.empty() ? "" : PathOf(name);
    // A static library has a null type, which is never stored, so it always becomes a new entry.
    if (const auto known = _byType.find(type); known != _byType.end()) {
        BoundClass& bound = *known->second;
        // A known class gets a path only if it had none and is not generic. Otherwise the existing
        // class is returned as it is, and members added to it join the earlier ones.
        if (path.empty() || !bound.GetPath().empty() || IsGenericClass(*type)) return bound;
        bound.SetPath(path);
        AttachTable(bound);
        return bound;
    }
    const bool goesByType = type && (name.empty() || IsGenericClass(*type));
    // A generic class is named by its type in errors, while its path keeps the name given, which
    // can be a valid identifier. The type is not registered yet, so its name comes from the
    // delegate types or the type itself.
    BoundClass& bound = _classes.emplace_back(_state, goesByType ? NameOf(*type) : path, path, type, base);
    if (type) _byType[type] = &bound;
    // Types that had resolved to a base may now have this nearer class.
    _resolved.clear();
    if (name.empty()) return bound;
    AttachTable(bound);
    return bound;
}

void ClassRegistry::AttachTable(const BoundClass& bound) {
    const Type* type = bound.GetType();
    const std::string& path = bound.GetPath();

    _state.Protect([&](LuaStack& stack) {
        PushTable(stack, path);
        bound.AttachToTable(stack.GetHandle());
        // Recorded while the table is still on the stack, since taking the reference pops it. For
        // a static library the type is null.
        _byTable[lua_topointer(stack.GetHandle(), -1)] = type;
        luaL_ref(stack.GetHandle(), LUA_REGISTRYINDEX);  // Keeps the address from being used again.
    });
}

void ClassRegistry::AddFunction(const char* name, const Form& form, std::span<const std::string_view> names) {
    // Functions of one module share an owner without a type, which is made at the first of them. A
    // repeated name becomes an overload of the same member.
    BoundClass& owner = _moduleFunctions.try_emplace(_module, _state, _module, _module, nullptr, nullptr).first->second;
    Form named = form;
    // The form points to names that the owner keeps, so it does not depend on the caller's array.
    named.names = owner.KeepNames(names);
    owner.AddFunction(name, named);
    _state.Protect([&](LuaStack& stack) {
        PushTable(stack, _module);
        stack.PushText(name);
        owner.Find(name)->PushClosure(stack.GetHandle());
        lua_rawset(stack.GetHandle(), -3);
    });
}

ClassRegistry::LuaTable& ClassRegistry::DescribeLuaTable(const std::string& path, std::string summary) {
    // A later description replaces the earlier one, and ends references to it that were given out
    // before.
    _luaTables.erase(path);
    return _luaTables.try_emplace(path, _state, path, std::move(summary)).first->second;
}

void ClassRegistry::AddFirstUse(const std::string& path, const Type& type, LuaState::Unit unit) {
    _firstUses[&type] = {path, unit};
    // The type may have resolved to a base already, which would hide that it now has a unit to
    // run.
    _resolved.clear();
    _state.Protect([&](LuaStack& stack) {
        // Lua's require looks for a loader under the path in this table before it searches for
        // files.
        PushTable(stack, "package.preload");
        lua_pushlightuserdata(stack.GetHandle(), const_cast<Type*>(&type));
        lua_pushcclosure(stack.GetHandle(), AsCFunction<OpenFirstUse>, 1);
        lua_setfield(stack.GetHandle(), -2, path.c_str());
    });
}

void ClassRegistry::BindFirstUse(const Type& type) {
    // Taken out before the unit runs, so that a look-up of the same type inside the unit does not
    // start it again. The extracted entry keeps the path and the unit alive meanwhile.
    const auto entry = _firstUses.extract(&type);
    if (!entry) return;
    const auto& [path, unit] = entry.mapped();
    // The unit binds under its own module. The earlier one comes back at the end, also when the
    // unit throws, so a binding in progress can go on.
    const ScopeExit restore([this, earlier = _module] { _module = earlier; });
    // For "Engine.UI.Button" the module is "Engine.UI".
    SetModule(std::string_view(path).substr(0, path.rfind('.')));
    unit(_state);
}

void ClassRegistry::AddDelegateType(const Type& boxType, LuaState::DelegateMaker maker, Describer signature) {
    _delegateMakers[&boxType] = maker;
    // Keeps an entry that is there already, with its constructor name, so making and naming a
    // delegate type may come in either order. The maker, in contrast, is replaced.
    _delegateTypes.try_emplace(&boxType, DelegateType{"", signature});
}

void ClassRegistry::NameDelegateType(const Type& boxType, std::string_view constructor, Describer signature) {
    DelegateType& delegate = _delegateTypes.try_emplace(&boxType, DelegateType{"", signature}).first->second;
    // The first name stays; later ones are ignored.
    if (!delegate.constructor.empty()) return;
    delegate.constructor = PathOf(constructor);
    // A class that was bound without a table took its name earlier, so it is renamed for its
    // errors to match.
    if (const auto known = _byType.find(&boxType); known != _byType.end() && known->second->GetPath().empty())
        known->second->SetName(delegate.constructor);
}

std::vector<std::string> ClassRegistry::GetFirstUsePaths() const {
    std::vector<std::string> paths;
    for (const auto& [type, firstUse] : _firstUses) paths.push_back(firstUse.path);
    // The entries are keyed by address, whose order can differ between runs; sorting makes the
    // list stable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

const BoundClass& ClassRegistry::Nearest(const Type& type) {
    BindFirstUse(type);
    if (const auto found = _byType.find(&type); found != _byType.end()) return *found->second;
    // Goes up one base at a time and ends at Object, which therefore has to be bound before the
    // first look-up.
    return Nearest(type.GetBase() ? *type.GetBase() : TypeOf<Object>());
}

std::string ClassRegistry::NameOf(const Type& type) const {
    // Does not run a deferred unit: a type that still waits for its first use is named from what
    // is known so far.
    if (const auto found = _byType.find(&type); found != _byType.end()) return found->second->GetName();
    if (const auto delegate = _delegateTypes.find(&type); delegate != _delegateTypes.end())
        return delegate->second.constructor.empty() ? delegate->second.signature(*this) : delegate->second.constructor;
    return std::string(UnboxedName(type));
}

bool ClassRegistry::IsBox(const Type& type) {
    return type.GetName().starts_with(BoxOpening);
}

std::string ClassRegistry::PathOrNameOf(const Type& type) const {
    const auto found = _byType.find(&type);
    return found == _byType.end() || found->second->GetPath().empty() ? NameOf(type) : found->second->GetPath();
}

std::optional<int> ClassRegistry::NumberOf(const Object& enumValue) const {
    // Searches by identity among the interned boxes, so another box with an equal value has no
    // number here.
    for (const auto& [key, box] : _enumValues)
        if (box.get() == &enumValue) return key.second;
    return std::nullopt;
}

const Type* ClassRegistry::FindTypeOfTable(const void* table) const {
    const auto found = _byTable.find(table);
    // Null both for an unknown table and for that of a static library.
    return found == _byTable.end() ? nullptr : found->second;
}

const Object& ClassRegistry::ObjectOf(const Type& type) {
    Ref<Object>& object = _typeObjects[&type];
    if (!object) object = Make<TypeObject>(type);
    return *object;
}

const Ref<Object>& ClassRegistry::Intern(const EnumBoxer& boxer, int value) {
    // The key holds the box type as well as the number, so equal numbers of two enumerations get
    // separate boxes.
    Ref<Object>& box = _enumValues[{&boxer.boxType, value}];
    if (!box) box = boxer.box(value);
    return box;
}

Ref<Object> ClassRegistry::MakeDelegate(const Type& boxType, const Ref<ScriptFunction>& function) const {
    const auto found = _delegateMakers.find(&boxType);
    if (found == _delegateMakers.end()) throw Error("Delegate {} not register", NameOf(boxType));
    // The null is the table to bind to: the function is called without one.
    return found->second(function, nullptr);
}

const Type& ClassRegistry::PushMetatableOf(LuaStack& stack, const Object& object) {
    // Keyed by the address of the type information, which is cheap to compare. If one type had two
    // such addresses, it would just get two entries.
    auto found = _resolved.find(&typeid(object));
    if (found == _resolved.end()) {
        // Resolved before the entry is added, because finding the nearest class can bind others
        // and clear this cache.
        const Resolved resolved{&object.GetType(), &Nearest(object.GetType())};
        found = _resolved.emplace(&typeid(object), resolved).first;
    }
    // A copy, not a reference: building the metatable looks up bases, which may also clear the
    // cache.
    const auto [type, bound] = found->second;
    bound->PushMetatable(stack);
    return *type;
}

void ClassRegistry::PushIdentities(lua_State* handle) const {
    lua_rawgeti(handle, LUA_REGISTRYINDEX, _identities);
}

void ClassRegistry::PushHelper(lua_State* handle, const char* name) const {
    lua_rawgeti(handle, LUA_REGISTRYINDEX, _helpers);
    lua_getfield(handle, -1, name);
    // Removes the helpers table from under the function, which leaves one value pushed.
    lua_remove(handle, -2);
}

}  // namespace Engine
