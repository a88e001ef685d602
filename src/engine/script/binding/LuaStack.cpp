/*
 * Carries values between a Lua stack and C++, throwing an argument error where a slot holds the
 * wrong kind. Objects cross as userdata holding an ObjectCell, and values for which Lua has no
 * type of its own cross the same way inside a Boxed object, so KindAt and FindObject serve both.
 * PushObject looks in the class registry's identity table before it makes a userdata, while
 * PushBox makes a new one each time. Tables and functions are kept through the reference registry
 * instead.
 */
#include "engine/script/binding/LuaStack.h"

#include <charconv>
#include <cmath>
#include <lua.hpp>

#include "engine/core/Error.h"
#include "engine/core/List.h"
#include "engine/core/Overloaded.h"
#include "engine/script/LuaState.h"
#include "engine/script/binding/ClassRegistry.h"
#include "engine/script/binding/ObjectCell.h"
#include "engine/script/binding/ReferenceRegistry.h"
#include "engine/script/binding/TypeObject.h"

namespace Engine {
namespace {

/// Lua prints 14 significant digits.
constexpr std::int64_t PrintedExactlyBelow = 100'000'000'000'000;

template <class T>
const T* FindBoxed(const LuaStack& stack, int index) {
    const Object* box = stack.FindObject(index, TypeOf<Boxed<T>>());
    return box ? &static_cast<const Boxed<T>*>(box)->value : nullptr;
}

/// The first of the types that the box holds, as a value of its own; otherwise the object.
template <class First, class... Rest>
Value Unboxed(const ObjectCell& cell) {
    if (cell.GetType() == TypeOf<Boxed<First>>()) return static_cast<const Boxed<First>&>(*cell.GetObject()).value;
    if constexpr (sizeof...(Rest) > 0) return Unboxed<Rest...>(cell);
    return cell.GetObject();
}

// The whole text must be digits, so "12.5", "+5" and " 7" give nothing; only a signed type takes a
// minus. An unsigned value above the signed range wraps: 18446744073709551615 becomes -1.
template <class Integer>
std::optional<std::int64_t> ParseWhole(std::string_view text) {
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

}  // namespace

LuaStack::LuaStack(lua_State* handle) : LuaStack(handle, LuaState::Of(handle)) {}

int LuaStack::Count() const {
    return lua_gettop(_handle);
}

LuaStack::Kind LuaStack::KindAt(int index) const {
    switch (lua_type(_handle, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return Kind::Nil;
        case LUA_TBOOLEAN: return Kind::Flag;
        case LUA_TNUMBER: return Kind::Number;
        case LUA_TSTRING: return Kind::Text;
        case LUA_TTABLE: return Kind::Table;
        case LUA_TFUNCTION: return Kind::Function;
    }
    // A cell whose object is destroyed counts as nil, which is how ReadFlag, ReadText and
    // ReadObject come to take it as absent.
    const ObjectCell* cell = ObjectCell::At(_handle, index);
    if (!cell) return Kind::Other;
    return cell->IsLiving() ? Kind::Object : Kind::Nil;
}

Object* LuaStack::FindObject(int index, const Type& type) const {
    ObjectCell* cell = ObjectCell::At(_handle, index);
    return cell ? cell->Find(type) : nullptr;
}

const Type* LuaStack::FindType(int index) const {
    if (KindAt(index) == Kind::Text) return Type::Find(ReadText(index));
    if (lua_istable(_handle, index)) return _state.GetClasses().FindTypeOfTable(lua_topointer(_handle, index));
    const Object* object = FindObject(index, TypeOf<TypeObject>());
    return object ? &static_cast<const TypeObject*>(object)->type : nullptr;
}

bool LuaStack::ReadFlag(int index) const {
    if (lua_isboolean(_handle, index)) return lua_toboolean(_handle, index);
    if (!IsNil(index)) ThrowExpected(index, "boolean");
    return false;
}

double LuaStack::ReadNumber(int index) const {
    const double number = lua_tonumber(_handle, index);
    // lua_tonumber gives 0 both for a zero and for what is no number, so only a 0 needs the second
    // look. Nil ends in the error here, unlike in ReadFlag.
    if (number != 0 || lua_isnumber(_handle, index)) return number;
    if (const auto* large = FindBoxed<std::int64_t>(*this, index)) return static_cast<double>(*large);
    ThrowExpected(index, "number");
}

std::int64_t LuaStack::ReadInt64(int index) const {
    if (KindAt(index) == Kind::Text) {
        // Text is parsed whole first because a double would round it: "9007199254740993" would
        // come out as 9007199254740992. Text that fits neither type, such as "1e3", goes on to
        // ReadInteger and gives 1000.
        if (const auto whole = ParseWhole<std::int64_t>(ReadText(index))) return *whole;
        if (const auto whole = ParseWhole<std::uint64_t>(ReadText(index))) return *whole;
    }
    if (const auto* large = FindBoxed<std::int64_t>(*this, index)) return *large;
    return ReadInteger(index);
}

std::int64_t LuaStack::ReadInteger(int index) const {
    const double number = ReadNumber(index);
    if (std::isnan(number)) Throw(index, "integer", "nan");
    if (std::isinf(number)) Throw(index, "integer", number > 0 ? "inf" : "-inf");
    return Truncate<std::int64_t>(number);
}

std::string_view LuaStack::ReadText(int index) const {
    std::size_t length = 0;
    // lua_tolstring turns a number into a string in the slot itself, so KindAt reports Text there
    // afterwards. The length is carried along so that zero bytes inside the text survive.
    if (const char* text = lua_tolstring(_handle, index, &length)) return {text, length};
    if (!IsNil(index)) ThrowExpected(index, "string");
    return "";
}

ByteSpan LuaStack::ReadBytes(int index) const {
    if (const auto* bytes = FindBoxed<Bytes>(*this, index)) return *bytes;
    if (!IsNilOr(index, Kind::Text)) ThrowExpected(index, "bytes");
    return AsBytes(ReadText(index));
}

Ref<Object> LuaStack::ReadObject(int index, const Type& type) const {
    return IsNil(index) ? nullptr : RequireObject(index, type).shared_from_this();
}

Object& LuaStack::RequireObject(int index, const Type& type) const {
    if (Object* object = FindObject(index, type)) return *object;
    ThrowExpected(index, _state.GetClasses().NameOf(type));
}

Ref<Object> LuaStack::ReadReference(int index, Kind kind) const {
    if (IsNil(index)) return nullptr;
    if (KindAt(index) != kind) ThrowExpected(index, kind == Kind::Table ? "table" : "function");
    return _state.GetReferences().Keep(*this, index);
}

Ref<Object> LuaStack::ReadDelegate(int index, const Type& boxType) const {
    // A box of this type passes through as it is, nil gives null and anything else but a function
    // throws.
    if (KindAt(index) != Kind::Function) return ReadObject(index, boxType);
    return _state.GetClasses().MakeDelegate(boxType, As<ScriptFunction>(ReadReference(index, Kind::Function)));
}

Value LuaStack::ReadValue(int index) const {
    switch (KindAt(index)) {
        case Kind::Nil: return {};
        case Kind::Flag: return ReadFlag(index);
        case Kind::Number: return ReadNumber(index);
        case Kind::Text: return ReadText(index);
        // KindAt has just found a living cell, so At cannot give null. The four boxed types are
        // copied out as plain values, so a boxed 64-bit integer reads back as an integer and not
        // as an object.
        case Kind::Object: return Unboxed<std::int64_t, Bytes, Vector2, Vector3>(*ObjectCell::At(_handle, index));
        default: return _state.GetReferences().Keep(*this, index);
    }
}

bool LuaStack::IsSequence(int index) const {
    return IsNilOr(index, Kind::Table) || FindObject(index, TypeOf<List<Value>>());
}

void LuaStack::ForEachElement(int index, const std::function<void()>& visit) {
    if (!IsSequence(index)) ThrowExpected(index, "array");
    if (IsNil(index)) return;
    const auto* array = static_cast<const List<Value>*>(FindObject(index, TypeOf<List<Value>>()));
    // The length is read again before each step, so a visit that shortens or extends the sequence
    // changes where the loop ends. With no array object the slot is a table, whose elements count
    // from 1: i = 0 reads element 1.
    for (std::size_t i = 0; i < (array ? array->size() : lua_objlen(_handle, index)); ++i) {
        array ? PushValue((*array)[i]) : lua_rawgeti(_handle, index, static_cast<int>(i + 1));
        // The visit has to leave the stack as it found it, because the pop removes whatever lies
        // on top.
        visit();
        lua_pop(_handle, 1);
    }
}

void LuaStack::PushNil() {
    lua_pushnil(_handle);
}

void LuaStack::PushFlag(bool flag) {
    lua_pushboolean(_handle, flag);
}

void LuaStack::PushNumber(double number) {
    lua_pushnumber(_handle, number);
}

void LuaStack::PushInt64(std::int64_t number) {
    // 99,999,999,999,999 goes as a number and 100,000,000,000,000 in a box, a new userdata at each
    // push.
    if (number > -PrintedExactlyBelow && number < PrintedExactlyBelow) return PushNumber(static_cast<double>(number));
    PushBox(Make<Boxed<std::int64_t>>(number));
}

void LuaStack::PushText(std::string_view text) {
    lua_pushlstring(_handle, text.empty() ? "" : text.data(), text.size());
}

void LuaStack::PushType(const Type* type) {
    PushObject(type ? &_state.GetClasses().ObjectOf(*type) : nullptr);
}

void LuaStack::PushValue(const Value& value) {
    // The last lambda is a template, so it takes only the types that no other lambda matches
    // exactly, and boxes them.
    std::visit(Overloaded{
                   [this](std::monostate) { PushNil(); },
                   [this](bool flag) { PushFlag(flag); },
                   [this](std::int32_t number) { PushNumber(number); },
                   [this](std::int64_t number) { PushInt64(number); },
                   [this](float number) { PushNumber(number); },
                   [this](double number) { PushNumber(number); },
                   [this](const std::string& text) { PushText(text); },
                   [this](const Ref<Object>& object) { PushObject(object.get()); },
                   [this]<class T>(const T& plain) { PushBox(Make<Boxed<T>>(plain)); },
               },
               value.GetStorage());
}

void LuaStack::PushObject(const Object* object) {
    if (!object || object->IsDestroyed()) return PushNil();
    auto* key = const_cast<Object*>(object);
    // The identity table lies under the value until the last line removes it. It is keyed by the
    // object's address, so a later push finds the userdata of an earlier one while its entry
    // stands.
    _state.GetClasses().PushIdentities(_handle);
    lua_pushlightuserdata(_handle, key);
    lua_rawget(_handle, -2);
    if (lua_isnil(_handle, -1)) {
        lua_pop(_handle, 1);
        if (const auto* reference = dynamic_cast<const ScriptReference*>(object)) {
            reference->Push(*this);
        } else {
            PushBox(key->shared_from_this());
            lua_pushlightuserdata(_handle, key);
            lua_pushvalue(_handle, -2);
            lua_rawset(_handle, -4);
        }
    }
    lua_remove(_handle, -2);
}

void LuaStack::PushBox(Ref<Object> box) {
    const Type& type = _state.GetClasses().PushMetatableOf(*this, *box);
    void* memory = lua_newuserdata(_handle, sizeof(ObjectCell));
    // The cell is built before the metatable is set, so that `__gc` never meets raw memory. The
    // insert puts the userdata under the metatable, which lua_setmetatable then pops.
    new (memory) ObjectCell(std::move(box), type);
    lua_insert(_handle, -2);
    lua_setmetatable(_handle, -2);
}

void LuaStack::PushArray(std::size_t count, const std::function<void(std::size_t)>& push) {
    const auto array = Make<List<Value>>();
    array->reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Each push has to add exactly one value, which is read back and popped.
        push(i);
        array->push_back(ReadValue(-1));
        lua_pop(_handle, 1);
    }
    PushObject(array.get());
}

void LuaStack::Call(int argumentCount) {
    lua_call(_handle, argumentCount, 1);
}

void LuaStack::ThrowExpected(int index, std::string_view expected) const {
    Throw(index, expected, Describe(index));
}

void LuaStack::Throw(int index, std::string_view expected, std::string_view got) const {
    // Gives, for example, "bad argument #2: number expected, got nil", followed by the last call's
    // name if there is one. An index counted from the top matches no argument number, so it says
    // "value".
    const std::string place = index > 0 ? fmt::format("argument #{}", index) : "value";
    const std::string& lastCall = LuaState::GetLastCallName();
    throw Error("bad {}: {} expected, got {}{}{}", place, expected, got, lastCall.empty() ? "" : " @ ", lastCall);
}

int LuaStack::Raise() {
    // lua_error takes the message from the top and does not return. Guard calls this after its
    // catch block has closed, so the exception is gone by then.
    return lua_error(_handle);
}

std::string LuaStack::Describe(int index) const {
    const ObjectCell* cell = ObjectCell::At(_handle, index);
    if (!cell) return luaL_typename(_handle, index);
    return (cell->IsLiving() ? "" : "a destroyed ") + _state.GetClasses().NameOf(cell->GetType());
}

}  // namespace Engine
