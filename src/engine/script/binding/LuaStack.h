#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

struct lua_State;

namespace Engine {

class LuaState;

/// The values of one call between Lua and C++, counted from 1, or from -1 at the top.
///
/// A `Read` is strict: it throws the argument-type error for a value of another kind. A destroyed object counts as nil.
class LuaStack {
public:
    enum class Kind { Nil, Flag, Number, Text, Table, Function, Object, Other };

    LuaStack(lua_State* handle, LuaState& state) : _handle(handle), _state(state) {}

    /// For a C function that has no other way to its state.
    explicit LuaStack(lua_State* handle);

    lua_State* GetHandle() const { return _handle; }
    LuaState& GetState() const { return _state; }

    /// The object that a method is called on, which has been checked before the method's form is invoked.
    Object& GetReceiver() const { return *_receiver; }
    void SetReceiver(Object& receiver) { _receiver = &receiver; }

    int Count() const;
    Kind KindAt(int index) const;
    bool IsNil(int index) const { return KindAt(index) == Kind::Nil; }
    bool IsNilOr(int index, Kind kind) const { return IsNil(index) || KindAt(index) == kind; }

    /// The living object there if it is of that type, otherwise null.
    Object* FindObject(int index, const Type& type) const;

    /// What a type object, a class table or a registered name stands for, otherwise null.
    const Type* FindType(int index) const;

    /// Nil is false.
    bool ReadFlag(int index) const;

    /// Also from a text that spells a number, and from a 64-bit integer.
    double ReadNumber(int index) const;

    /// Toward zero, and the nearest limit beyond the range. A number that is not finite has no whole part to give, and
    /// is an argument error.
    std::int64_t ReadInteger(int index) const;

    /// As `ReadInteger`, and exact from a text of digits or a 64-bit integer.
    std::int64_t ReadInt64(int index) const;

    /// A number is spelt out and nil is empty. Valid as long as the value stays on the stack, as are the bytes.
    std::string_view ReadText(int index) const;
    ByteSpan ReadBytes(int index) const;

    /// Null for nil.
    Ref<Object> ReadObject(int index, const Type& type) const;
    Object& RequireObject(int index, const Type& type) const;

    /// A table or function as an object; null for nil.
    Ref<Object> ReadReference(int index, Kind kind) const;

    /// The box of a delegate, made on the spot for a Lua function; null for nil.
    Ref<Object> ReadDelegate(int index, const Type& boxType) const;

    /// Anything. Every Lua number becomes a double.
    Value ReadValue(int index) const;

    /// Nil, a table or an array object.
    bool IsSequence(int index) const;

    /// Calls `visit` with each element of such a sequence at -1.
    void ForEachElement(int index, const std::function<void()>& visit);

    void PushNil();
    void PushFlag(bool flag);
    void PushNumber(double number);

    /// A number while Lua prints it in full, and an `Int64` object beyond.
    void PushInt64(std::int64_t number);
    void PushText(std::string_view text);
    void PushType(const Type* type);
    void PushValue(const Value& value);

    /// One object is always the same Lua value; one that is missing or destroyed is nil.
    void PushObject(const Object* object);

    /// For a box that nobody else has seen, which needs no record of its identity.
    void PushBox(Ref<Object> box);

    /// An array object of `count` elements, each of which `push` pushes.
    void PushArray(std::size_t count, const std::function<void(std::size_t)>& push);

    /// Calls the function that lies under its arguments, and leaves its first result. For protected code only.
    void Call(int argumentCount);

    /// Runs the body of a C function, and raises what it throws as a script error.
    template <class Body>
    int Guard(Body body) {
        try {
            return body();
        } catch (const std::exception& error) {
            PushText(error.what());
        }
        return Raise();
    }

    [[noreturn]] void ThrowExpected(int index, std::string_view expected) const;

private:
    int Raise();
    std::string Describe(int index) const;
    [[noreturn]] void Throw(int index, std::string_view expected, std::string_view got) const;

    lua_State* _handle;
    Object* _receiver = nullptr;  // Between the two, which GCC would otherwise store as one, and slowly.
    LuaState& _state;
};

/// `Body` as a function that Lua can call.
template <int (*Body)(LuaStack&)>
int AsCFunction(lua_State* handle) {
    LuaStack stack(handle);
    return stack.Guard([&] { return Body(stack); });
}

}  // namespace Engine
