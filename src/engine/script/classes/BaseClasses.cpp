/*
 * Registers the basic classes with a Lua state: objects and types, arrays, 64-bit integers, and
 * the engine's own objects and operations. BindBaseClasses drives it and picks a module name
 * before each group, as the bindings that follow go into that module. Most bindings are small
 * lambdas whose parameter types decide what a script may pass. Indices go through RequireIndex and
 * integer divisors through RequireDivisor, which report a bad number as an Error before it can do
 * harm. AreEqual and TextOf serve both as metamethods and as named functions.
 */
#include "engine/script/classes/BaseClasses.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Error.h"
#include "engine/core/Operation.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptBeat.h"
#include "engine/script/binding/TypeObject.h"

namespace Engine {
namespace {

using Array = List<Value>;
using ByteArray = Boxed<Bytes>;
using Int64 = std::int64_t;

/// Sums and products wrap around, which only unsigned ones may.
using Wrapping = std::uint64_t;

// Integer division by zero is undefined in C++, so it has to end in an Error before the operator
// runs.
Int64 RequireDivisor(Int64 divisor) {
    if (divisor == 0) throw Error("division by zero");
    return divisor;
}

void BindObject(LuaState& lua) {
    lua.Class<Object>("Object")
        .Function("__eq", AreEqual, Names("a", "b"))
        .Function("__tostring", TextOf, Names("value"))
        .Function("Equals", AreEqual, Names("a", "b"))
        .Function("ToString", TextOf, Names("value"))
        .Method("GetType", &Object::GetType);

    // The function "Of" returns its argument unchanged; the work lies in the conversion of that
    // argument to a Type.
    lua.Class<TypeObject>("Type")
        .Function(
            "Of", [](const Type& type) -> const Type& { return type; }, Names("type"))
        .Function("Find", &Type::Find, Names("name"))
        .Function(
            "IsA", [](const Type& type, const Type& other) { return type.IsA(other); }, Names("type", "other"))
        .Property("name", [](const Type& type) { return type.GetName(); })
        .Property("shortName", [](const Type& type) { return type.GetShortName(); })
        .Property("base", [](const Type& type) { return type.GetBase(); });
}

void BindArrays(LuaState& lua) {
    // The setter swaps the new value into the slot, and the old one dies with the parameter. Lua
    // hands the handler of a unary operator a second operand, which the Ignored parameter of
    // "__len" takes up.
    lua.Class<Array>("Array")
        .Constructor([](std::vector<Value> items) { return Make<Array>(std::move(items)); }, Names("items"))
        .NumberIndexer(
            [](const Array& array, int index) { return array[RequireIndex(index, array.size())]; },
            [](Array& array, int index, Value value) { std::swap(array[RequireIndex(index, array.size())], value); },
            Names("index"))
        .Method("Unpack", [](const Array& array) { return Variadic<Value>{array}; })
        .Function(
            "__len", [](const Array& array, Ignored) { return array.size(); }, Names("array", "unused"))
        .Property("Length", [](const Array& array) { return array.size(); });

    // Elements are read as numbers from 0 to 255, since std::byte has no arithmetic of its own.
    lua.Class<ByteArray>("ByteArray")
        .Constructor([](ByteSpan bytes) { return bytes; }, Names("bytes"))
        .NumberIndexer(
            [](ByteSpan bytes, int index) { return std::to_integer<int>(bytes[RequireIndex(index, bytes.size())]); },
            [](ByteArray& bytes, int index, std::uint8_t value) {
                bytes.value[RequireIndex(index, bytes.value.size())] = std::byte{value};
            },
            Names("index"))
        .Method("ToText", AsText)
        .Function(
            "__len", [](const ByteArray& bytes, Ignored) { return bytes.value.size(); }, Names("bytes", "unused"))
        .Property("Length", [](const ByteArray& bytes) { return bytes.value.size(); });
}

// Lua orders an object only against another, hence `Compare`, which also takes numbers.
void BindInt64(LuaState& lua) {
    // Dividing the lowest Int64 by -1 would overflow, so that divisor is handled apart: "__div"
    // negates without a sign, which wraps back to the same bits, and "__mod" gives 0. Other
    // quotients are cut towards zero: -7 / 2 is -3 and -7 % 2 is -1, where Lua's own numbers give
    // 1 for the remainder. "Compare" yields 1, 0 or -1.
    lua.Class<Int64>("Int64")
        .Constructor([](Int64 number) { return number; }, Names("number"))
        .Function(
            "Compare", [](Int64 a, Int64 b) { return (a > b) - (a < b); }, Names("a", "b"))
        .Function(
            "ToNumber", [](double number) { return number; }, Names("number"))
        .Function(
            "__add", [](Wrapping a, Wrapping b) { return a + b; }, Names("a", "b"))
        .Function(
            "__sub", [](Wrapping a, Wrapping b) { return a - b; }, Names("a", "b"))
        .Function(
            "__mul", [](Wrapping a, Wrapping b) { return a * b; }, Names("a", "b"))
        .Function(
            "__unm", [](Wrapping a, Ignored) { return -a; }, Names("a", "unused"))
        .Function(
            "__div", [](Int64 a, Int64 b) { return b == -1 ? -Wrapping(a) : Wrapping(a / RequireDivisor(b)); },
            Names("a", "b"))
        .Function(
            "__mod", [](Int64 a, Int64 b) { return b == -1 ? 0 : a % RequireDivisor(b); }, Names("a", "b"))
        .Function(
            "__lt", [](Int64 a, Int64 b) { return a < b; }, Names("a", "b"))
        .Function(
            "__le", [](Int64 a, Int64 b) { return a <= b; }, Names("a", "b"))
        .Function(
            "__concat", [](const Value& a, const Value& b) { return a.ToString() + b.ToString(); }, Names("a", "b"));
}

}  // namespace

bool AreEqual(const Value& a, const Value& b) {
    return a == b;
}

std::string TextOf(const Value& value) {
    // An absent value has no object to ask for its text, so it is sorted out first.
    return value.IsNone() ? "null" : value.ToString();
}

std::size_t RequireIndex(int index, std::size_t count) {
    // With a count of 3, the indices 0 to 2 pass while -1 and 3 throw; with a count of 0 every
    // index throws. The sign is tested before the cast, which would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= count) throw Error("the index {} is out of range", index);
    return index;
}

void BindBaseClasses(LuaState& lua) {
    lua.SetModule("System");
    BindObject(lua);
    BindArrays(lua);
    BindInt64(lua);

    // From here on the names belong to "Engine", so a class meant for "System" must be bound
    // above.
    lua.SetModule("Engine");
    lua.Function(
        "IsAlive", [](const Value& value) { return !value.IsNone(); }, Names("value"));
    lua.Class<EngineObject>("EngineObject")
        .Method("Destroy", &EngineObject::Destroy, Names("delay"), Defaults(0))
        .Method("DestroyNow", &EngineObject::DestroyNow)
        .Property("name", &EngineObject::GetName, &EngineObject::SetName)
        .Property("id", &EngineObject::GetId);
    // These two get members but no name of their own; both properties of an operation are
    // read-only.
    lua.UnnamedClass<Operation>().Property("isDone", &Operation::IsDone).Property("progress", &Operation::GetProgress);
    lua.UnnamedClass<ScriptBeat>()
        .Method("Add", &ScriptBeat::Add, Names("function", "self"), Defaults(nullptr))
        .Method("Remove", &ScriptBeat::Remove, Names("function", "self"), Defaults(nullptr));
}

}  // namespace Engine
