/*
 * Owns a LuaJIT interpreter and sends work on it through one gate: Protect leads to RunProtected,
 * which enters EnterProtected by lua_pcall, so that work starts on an empty stack and both Lua
 * errors and C++ exceptions reach the caller as exceptions. Set-up has an order: the constructor
 * makes the interpreter and its registry entries, OnConstructed adds the class registry and the
 * runtime's own classes, and Start, after binding, lets `require` read script files. Binding calls
 * are handed on to the ClassRegistry.
 */
#include "engine/script/LuaState.h"

#include <algorithm>
#include <cstdlib>
#include <lua.hpp>
#include <ranges>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/script/ScriptFileLoader.h"
#include "engine/script/binding/ClassRegistry.h"
#include "engine/script/binding/ReferenceRegistry.h"
#include "engine/script/classes/BaseClasses.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

/// LuaJIT does not watch the C stack, which a script and a callback that call each other would overflow.
constexpr int MaximumDepth = 100;

// Of finds the C++ object under this key in Lua's registry, which all coroutines of an interpreter
// share.
constexpr const char* StateKey = "Engine.LuaState";

// Scripts get no way to raw memory or native code, and find files only where they are told to.
constexpr std::string_view SetUp = R"lua(
package.preload.ffi, package.loadlib = nil, nil
package.path, package.cpath = "", ""
package.loaders[2], package.loaders[3], package.loaders[4] = nil, nil, nil
io.stdout:setvbuf("line")
)lua";

// A type of its own, because Lasting is asked for by type alone.
struct LastCall {
    std::string name;
};

// Lies on the C++ stack of RunProtected for the length of one lua_pcall; `thrown` stays null
// unless the work threw.
struct ProtectedCall {
    LuaState& state;
    const std::function<void(LuaStack&)>& work;
    std::exception_ptr thrown;
};

lua_State* NewInterpreter() {
#ifdef __SANITIZE_ADDRESS__
    // The leak check does not look into LuaJIT's own heap, and would miss what only scripts hold.
    const auto allocate = [](void*, void* block, std::size_t, std::size_t size) -> void* {
        // Lua allocates, resizes and frees through this one function: a null block makes realloc
        // allocate, and size 0 must free and return null.
        if (size > 0) return std::realloc(block, size);
        std::free(block);
        return nullptr;
    };
    return lua_newstate(allocate, nullptr);
#else
    return luaL_newstate();
#endif
}

int EnterProtected(lua_State* handle) {
    auto& call = *static_cast<ProtectedCall*>(lua_touserdata(handle, 1));
    lua_settop(handle, 0);
    // An exception must not cross Lua's frames, so it is stored and the call ends normally. Only
    // std::exception is caught: LuaJIT may unwind its own errors as foreign exceptions, which a
    // catch (...) would keep from lua_pcall.
    try {
        LuaStack stack(handle, call.state);
        call.work(stack);
    } catch (const std::exception&) {
        call.thrown = std::current_exception();
    }
    return 0;
}

/// An error that has passed through C++ before has its traceback already.
int AddTraceback(lua_State* handle) {
    // Numbers count as strings here. Other values are asked for __tostring, and failing that,
    // their type's name makes the message, which is on top of the stack in each case.
    if (!lua_isstring(handle, 1) && !(luaL_callmeta(handle, 1, "__tostring") && lua_isstring(handle, -1)))
        lua_pushfstring(handle, "a %s was raised as an error", luaL_typename(handle, 1));
    const char* message = lua_tostring(handle, -1);
    if (std::string_view(message).find("\nstack traceback:") == std::string_view::npos)
        luaL_traceback(handle, handle, message, 1);
    return 1;
}

int ConstructDelegate(LuaStack& stack, const Form& form) {
    const auto function = Convert<Ref<ScriptFunction>>::Read(stack, 1);
    if (!function) stack.ThrowExpected(1, "function");
    const auto self = Convert<Ref<ScriptTable>>::Read(stack, 2);
    // The table may be left out, but a second argument that does not read as one is an error.
    if (!self && stack.Count() > 1) stack.ThrowExpected(2, "table");
    stack.PushBox(form.GetTarget<LuaState::DelegateMaker>()(function, self));
    return 1;
}

/// A loader of `require`.
int FindScriptFile(LuaStack& stack) {
    const std::string_view name = stack.ReadText(1);
    const auto code = ScriptFileLoader::Get().Read(name);
    // `require` takes a function as the module's loader, and adds a string to its message in case
    // no other loader finds the module. A file that does not compile throws from Load instead.
    code ? LuaState::Load(stack, *code, name) : stack.PushText(fmt::format("\n\tno script file for '{}'", name));
    return 1;
}

}  // namespace

// Handler and entry are kept in the registry so that RunProtected can push them with lua_rawgeti,
// which allocates nothing; making a C function there could raise a memory error outside any
// lua_pcall.
LuaState::LuaState() : _references(std::make_unique<ReferenceRegistry>()), _handle(NewInterpreter()) {
    if (!_handle) throw Error("the Lua state cannot be created");
    lua_pushlightuserdata(_handle, this);
    lua_setfield(_handle, LUA_REGISTRYINDEX, StateKey);
    lua_pushcfunction(_handle, AddTraceback);
    _errorHandler = luaL_ref(_handle, LUA_REGISTRYINDEX);
    lua_pushcfunction(_handle, EnterProtected);
    _protectedEntry = luaL_ref(_handle, LUA_REGISTRYINDEX);
    luaL_openlibs(_handle);
}

// Closing runs the remaining finalizers while both registries, destroyed only after this body,
// still exist.
LuaState::~LuaState() {
    lua_close(_handle);
}

// The class registry comes first, since binding and SetModule go through it.
void LuaState::OnConstructed() {
    _classes = std::make_unique<ClassRegistry>(*this);
    Run(SetUp, "runtime");
    BindBaseClasses(*this);
    BindMathsClasses(*this);
    SetModule("");
}

LuaState& LuaState::Of(lua_State* handle) {
    lua_getfield(handle, LUA_REGISTRYINDEX, StateKey);
    auto* state = static_cast<LuaState*>(lua_touserdata(handle, -1));
    lua_pop(handle, 1);
    return *state;
}

void LuaState::RunProtected(const std::function<void(LuaStack&)>& work) {
    constexpr int SlotsNeeded = 4;
    if (_depth >= MaximumDepth || !lua_checkstack(_handle, SlotsNeeded))
        throw Error("calls between Lua and C++ are nested too deeply");
    // Keeps the state alive if the work drops the last reference to it. Declared before `leave`,
    // it is released after the depth and the stack are restored.
    const Ref<Object> pin = weak_from_this().lock();
    const int top = lua_gettop(_handle);
    ++_depth;
    const ScopeExit leave([&] {
        --_depth;
        lua_settop(_handle, top);
    });

    _references->ReleaseDropped(_handle);
    ProtectedCall call{*this, work, nullptr};
    lua_rawgeti(_handle, LUA_REGISTRYINDEX, _errorHandler);
    lua_rawgeti(_handle, LUA_REGISTRYINDEX, _protectedEntry);
    lua_pushlightuserdata(_handle, &call);
    // The handler sits at top + 1: with 3 values already on the stack it is at 4, the entry at 5
    // and the argument at 6.
    if (lua_pcall(_handle, 1, 0, top + 1) != 0)
        throw Error(lua_isstring(_handle, -1) ? lua_tostring(_handle, -1) : "a script failed");
    if (call.thrown) std::rethrow_exception(call.thrown);
}

void LuaState::Preload(const CModule& module) {
    Protect([&](LuaStack&) {
        // This registry table is `package.preload`, which `require` searches first. Until Start it
        // is the only source of modules not yet loaded, as SetUp empties the other loader slots.
        lua_getfield(_handle, LUA_REGISTRYINDEX, "_PRELOAD");
        lua_pushcfunction(_handle, module.open);
        lua_setfield(_handle, -2, module.name);
    });
}

void LuaState::Open(const CModule& module) {
    Preload(module);
    Protect([&](LuaStack& stack) {
        // The name is used as one key, dots included: "socket.core" becomes _G["socket.core"], not
        // a field `core` of a table `socket`.
        Load(stack, "local name = ... ; _G[name] = require(name)", "runtime");
        stack.PushText(module.name);
        stack.Call(1);
    });
}

void LuaState::Start() {
    Protect([&](LuaStack& stack) {
        // Slot 2 must be the one filled, because `require` stops at the first empty slot.
        // Preloaded modules in slot 1 thus win over script files of the same name.
        Load(stack, "package.loaders[2] = ...", "runtime");
        lua_pushcfunction(_handle, AsCFunction<FindScriptFile>);
        stack.Call(1);
    });
}

void LuaState::Load(LuaStack& stack, std::string_view code, std::string_view chunkName) {
    // The "@" makes Lua treat the rest as a file name, so messages begin like "chunk:3:". Mode "t"
    // refuses bytecode.
    const std::string source = fmt::format("@{}", chunkName);
    if (luaL_loadbufferx(stack.GetHandle(), code.data(), code.size(), source.c_str(), "t") != 0)
        throw Error(std::string(stack.ReadText(-1)));
}

Value LuaState::Run(std::string_view code, std::string_view chunkName) {
    return Protect([&](LuaStack& stack) {
        Load(stack, code, chunkName);
        stack.Call(0);
        return stack.ReadValue(-1);
    });
}

Ref<ScriptFunction> LuaState::Compile(std::string_view code, std::string_view chunkName) {
    return Protect([&](LuaStack& stack) {
        Load(stack, code, chunkName);
        return Convert<Ref<ScriptFunction>>::Read(stack, -1);
    });
}

// Walks down from the globals: "A.B" reads `A`, then `B` in it. A missing or non-table step gives
// null. lua_gettable may run metamethods that raise errors, hence the protection; leftover stack
// values go when the protected call returns.
Ref<ScriptFunction> LuaState::LookUp(std::string_view name) {
    return Protect([&](LuaStack& stack) -> Ref<ScriptFunction> {
        lua_pushvalue(_handle, LUA_GLOBALSINDEX);
        for (const std::string_view part : Split(name, '.')) {
            if (!lua_istable(_handle, -1)) return nullptr;
            stack.PushText(part);
            lua_gettable(_handle, -2);
        }
        return lua_isfunction(_handle, -1) ? Convert<Ref<ScriptFunction>>::Read(stack, -1) : nullptr;
    });
}

Ref<ScriptFunction> LuaState::FindFunction(std::string_view name) {
    Ref<ScriptFunction> function = LookUp(name);
    if (!function) Log::Warning(fmt::format("The scripts have no function {}", name));
    return function;
}

bool LuaState::HasFunction(std::string_view name) {
    return LookUp(name) != nullptr;
}

Ref<ScriptTable> LuaState::GetGlobals() {
    return Protect([](LuaStack& stack) { return Convert<Ref<ScriptTable>>::Read(stack, LUA_GLOBALSINDEX); });
}

void LuaState::CollectGarbage() {
    Protect([this](LuaStack&) { lua_gc(_handle, LUA_GCCOLLECT, 0); });
}

std::size_t LuaState::GetMemoryBytes() const {
    constexpr std::size_t Kibibyte = 1024;
    // Lua reports whole kibibytes and the remaining bytes separately: 5 and 100 make 5220.
    return lua_gc(_handle, LUA_GCCOUNT, 0) * Kibibyte + lua_gc(_handle, LUA_GCCOUNTB, 0);
}

const std::string& LuaState::GetLastCallName() {
    return Lasting<LastCall>().name;
}

void LuaState::SetLastCallName(std::string name) {
    Lasting<LastCall>().name = std::move(name);
}

void LuaState::SetModule(std::string_view path) {
    _classes->SetModule(path);
}

ClassTable<Object> LuaState::Library(std::string_view name) {
    return ClassTable<Object>(_classes->Add(name, nullptr, nullptr));
}

LuaTableDescription LuaState::DescribeLuaTable(const std::string& path, std::string summary) {
    return LuaTableDescription(_classes->DescribeLuaTable(path, std::move(summary)).members);
}

void LuaState::AddDelegateType(const Type& boxType, DelegateMaker maker, Describer signature) {
    _classes->AddDelegateType(boxType, maker, signature);
}

void LuaState::AddDelegateConstructor(const char* name, const Type& boxType, DelegateMaker maker, Describer signature) {
    // The maker travels as the form's target, from which ConstructDelegate takes it back when a
    // script calls the function.
    AddFunction(name, Forms::Over(maker, {ConstructDelegate, Forms::Tests<Ignored>, true}));
    _classes->NameDelegateType(boxType, name, signature);
}

std::string LuaState::GenericName(const Type& type) {
    // "Pair<A,B.C>" loses its ">" and becomes "Pair_A_B_C".
    std::string name(type.GetShortName());
    std::erase(name, '>');
    std::ranges::replace_if(
        name, [](char letter) { return letter == '<' || letter == ',' || letter == '.'; }, '_');
    return name;
}

BoundClass& LuaState::AddClass(std::string_view name, const Type& type, const Type* base) {
    // Binding Object itself with the default base would make it its own base, so it gets none.
    return _classes->Add(name, &type, base == &type ? nullptr : base);
}

void LuaState::AddEnumValues(const EnumBoxer& boxer, std::span<const EnumEntry> entries) {
    // Enumeration has just bound this type under its name, so binding it again without one adds
    // the values to the same class.
    BoundClass& bound = AddClass({}, boxer.boxType, &TypeOf<Object>());
    for (const EnumEntry& entry : entries) bound.AddConstant(entry.name, boxer.Intern(*this, entry.value));
}

void LuaState::AddFunction(const char* name, const Form& form, std::span<const std::string_view> names) {
    _classes->AddFunction(name, form, names);
}

void LuaState::AddFirstUse(const std::string& path, const Type& type, Unit unit) {
    _classes->AddFirstUse(path, type, unit);
}

}  // namespace Engine
