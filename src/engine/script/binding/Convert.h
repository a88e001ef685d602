#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/List.h"
#include "engine/script/ScriptFunction.h"
#include "engine/script/ScriptTable.h"
#include "engine/script/binding/LuaStack.h"

namespace Engine {

class ClassRegistry;

/// Names the type of a parameter or result as scripts know it, for the reference of what they can call.
using Describer = std::string (*)(const ClassRegistry&);

/// The path of the type's class table, or else the name that errors give it.
std::string NameForScripts(const ClassRegistry& classes, const Type& type);

/// The name of the delegate type's constructor, or else its signature.
std::string DescribeDelegate(const ClassRegistry& classes, const Type& boxType, Describer signature);

/// "function(number, string) -> boolean".
std::string DescribeFunction(const ClassRegistry& classes, std::span<const Describer> parameters, Describer result);

template <const char* Word>
std::string Describe(const ClassRegistry&) {
    return Word;
}

namespace Words {
inline constexpr char Any[] = "any", Ignored[] = "ignored", Boolean[] = "boolean", Number[] = "number",
                      Integer[] = "integer", Int64[] = "int64", String[] = "string", Bytes[] = "bytes",
                      Function[] = "function", Table[] = "table", Type[] = "type";
}  // namespace Words

/// As the last parameter, all the remaining values; as a result, that many results.
template <class T>
struct Variadic : std::vector<T> {};

/// A parameter that takes a place and whose value does not matter: the place of an output parameter, whose value then
/// is the second of a `std::pair` result, or the operand that Lua repeats for `-x` and `#x`.
struct Ignored {};

/// An object, or an interface of objects.
template <class T>
concept Referenced = std::is_polymorphic_v<T>;

/// How a C++ type crosses to and from Lua: `Test` says whether a value fits without conversion, `Read` fetches it or
/// throws, `Push` pushes it, and `Describe` names it for the reference. This one carries a plain value in a box, and
/// reads it in place.
template <class T>
struct ConvertBoxed {
    static std::string Describe(const ClassRegistry& classes) { return NameForScripts(classes, TypeOf<Boxed<T>>()); }
    static bool Test(const LuaStack& stack, int index) { return stack.FindObject(index, TypeOf<Boxed<T>>()); }
    static T& Read(LuaStack& stack, int index) {
        return static_cast<Boxed<T>&>(stack.RequireObject(index, TypeOf<Boxed<T>>())).value;
    }
    static void Push(LuaStack& stack, const T& value) { stack.PushBox(Make<Boxed<T>>(value)); }
};

template <class T>
struct Convert : ConvertBoxed<T> {};

template <LuaStack::Kind Expected>
struct TestKind {
    static bool Test(const LuaStack& stack, int index) { return stack.KindAt(index) == Expected; }
};

template <LuaStack::Kind Expected>
struct TestKindOrNil {
    static bool Test(const LuaStack& stack, int index) { return stack.IsNilOr(index, Expected); }
};

struct TestNothing {
    static bool Test(const LuaStack&, int) { return true; }
};

template <>
struct Convert<Ignored> : TestNothing {
    static constexpr Describer Describe = Engine::Describe<Words::Ignored>;
    static Ignored Read(LuaStack&, int) { return {}; }
};

template <>
struct Convert<Value> : TestNothing {
    static constexpr Describer Describe = Engine::Describe<Words::Any>;
    static Value Read(LuaStack& stack, int index) { return stack.ReadValue(index); }
    static void Push(LuaStack& stack, const Value& value) { stack.PushValue(value); }
};

template <>
struct Convert<bool> : TestKind<LuaStack::Kind::Flag> {
    static constexpr Describer Describe = Engine::Describe<Words::Boolean>;
    static bool Read(LuaStack& stack, int index) { return stack.ReadFlag(index); }
    static void Push(LuaStack& stack, bool flag) { stack.PushFlag(flag); }
};

template <std::floating_point T>
struct Convert<T> : TestKind<LuaStack::Kind::Number> {
    static constexpr Describer Describe = Engine::Describe<Words::Number>;
    static T Read(LuaStack& stack, int index) { return static_cast<T>(stack.ReadNumber(index)); }
    static void Push(LuaStack& stack, T number) { stack.PushNumber(number); }
};

/// Toward zero, then cut to the width. A number that is not finite is an argument error.
template <std::integral T>
struct Convert<T> {
    static constexpr bool IsWide = sizeof(T) == sizeof(std::int64_t);
    static constexpr const char* Word = IsWide ? Words::Int64 : Words::Integer;
    static constexpr Describer Describe = Engine::Describe<Word>;

    static bool Test(const LuaStack& stack, int index) {
        return stack.KindAt(index) == LuaStack::Kind::Number ||
               (IsWide && ConvertBoxed<std::int64_t>::Test(stack, index));
    }
    static T Read(LuaStack& stack, int index) {
        return static_cast<T>(IsWide ? stack.ReadInt64(index) : stack.ReadInteger(index));
    }
    static void Push(LuaStack& stack, T number) {
        IsWide ? stack.PushInt64(static_cast<std::int64_t>(number)) : stack.PushNumber(static_cast<double>(number));
    }
};

template <>
struct Convert<std::string_view> : TestKindOrNil<LuaStack::Kind::Text> {
    static constexpr Describer Describe = Engine::Describe<Words::String>;
    static std::string_view Read(LuaStack& stack, int index) { return stack.ReadText(index); }
    static void Push(LuaStack& stack, std::string_view text) { stack.PushText(text); }
};

template <>
struct Convert<std::string> : Convert<std::string_view> {
    static std::string Read(LuaStack& stack, int index) { return std::string(stack.ReadText(index)); }
};

template <>
struct Convert<const char*> {
    static constexpr Describer Describe = Engine::Describe<Words::String>;
    static void Push(LuaStack& stack, const char* text) { stack.PushText(text); }
};

/// From a Lua string or a byte-array object; to a byte-array object.
template <>
struct Convert<ByteSpan> {
    static constexpr Describer Describe = Engine::Describe<Words::Bytes>;
    static bool Test(const LuaStack& stack, int index) {
        return stack.IsNilOr(index, LuaStack::Kind::Text) || ConvertBoxed<Bytes>::Test(stack, index);
    }
    static ByteSpan Read(LuaStack& stack, int index) { return stack.ReadBytes(index); }
    static void Push(LuaStack& stack, ByteSpan bytes) { stack.PushBox(Make<Boxed<Bytes>>(ToBytes(bytes))); }
};

template <>
struct Convert<Bytes> : Convert<ByteSpan> {
    static Bytes Read(LuaStack& stack, int index) { return ToBytes(stack.ReadBytes(index)); }
};

template <>
struct Convert<Vector2> : ConvertBoxed<Vector2> {
    static Vector2 Read(LuaStack& stack, int index) {
        using Wider = ConvertBoxed<Vector3>;
        return Wider::Test(stack, index) ? Vector2(Wider::Read(stack, index)) : ConvertBoxed::Read(stack, index);
    }
};

template <>
struct Convert<Vector3> : ConvertBoxed<Vector3> {
    static Vector3 Read(LuaStack& stack, int index) {
        using Flatter = ConvertBoxed<Vector2>;
        return Flatter::Test(stack, index) ? Vector3(Flatter::Read(stack, index), 0) : ConvertBoxed::Read(stack, index);
    }
};

/// Boxes one value of an enumeration.
struct EnumBoxer {
    template <class Enum>
    static EnumBoxer Of() {
        return {TypeOf<Boxed<Enum>>(),
                [](int value) -> Ref<Object> { return Make<Boxed<Enum>>(static_cast<Enum>(value)); }};
    }

    /// The state's one box of that value, so that it can serve as a table's key.
    const Ref<Object>& Intern(LuaState& state, int value) const;

    const Type& boxType;
    Ref<Object> (*box)(int);
};

/// Nil stands for the zero value, which is what an enumeration is before anything is said of it.
template <class T>
requires std::is_enum_v<T>
struct Convert<T> : ConvertBoxed<T> {
    static bool Test(const LuaStack& stack, int index) {
        return ConvertBoxed<T>::Test(stack, index) || stack.IsNil(index);
    }
    static T Read(LuaStack& stack, int index) {
        if (const Object* box = stack.FindObject(index, TypeOf<Boxed<T>>()))
            return static_cast<const Boxed<T>*>(box)->value;
        return stack.IsNil(index) ? T{} : ConvertBoxed<T>::Read(stack, index);
    }
    static void Push(LuaStack& stack, T value) {
        stack.PushObject(EnumBoxer::Of<T>().Intern(stack.GetState(), static_cast<int>(value)).get());
    }
};

/// An object that must be there.
template <Referenced T>
struct Convert<T> {
    static T& Cast(Object& object) {
        if constexpr (std::derived_from<T, Object>) {
            return static_cast<T&>(object);
        } else {
            return dynamic_cast<T&>(object);
        }
    }

    static std::string Describe(const ClassRegistry& classes) { return NameForScripts(classes, TypeOf<T>()); }
    static bool Test(const LuaStack& stack, int index) { return stack.FindObject(index, TypeOf<T>()); }
    static T& Read(LuaStack& stack, int index) { return Cast(stack.RequireObject(index, TypeOf<T>())); }
    static void Push(LuaStack& stack, const T& object) { stack.PushObject(dynamic_cast<const Object*>(&object)); }
};

/// An object or a type, or nil.
template <class T>
struct Convert<T*> {
    using Required = Convert<std::remove_const_t<T>>;

    static constexpr Describer Describe = Required::Describe;

    static bool Test(const LuaStack& stack, int index) { return stack.IsNil(index) || Required::Test(stack, index); }
    static T* Read(LuaStack& stack, int index) { return stack.IsNil(index) ? nullptr : &Required::Read(stack, index); }
    static void Push(LuaStack& stack, const T* object) { object ? Required::Push(stack, *object) : stack.PushNil(); }
};

template <class T>
struct ConvertRef : Convert<T*> {
    static Ref<T> Read(LuaStack& stack, int index) {
        const Ref<Object> object = stack.ReadObject(index, TypeOf<T>());
        return object ? Ref<T>(object, &Convert<std::remove_const_t<T>>::Cast(*object)) : nullptr;
    }
    static void Push(LuaStack& stack, const Ref<T>& object) { Convert<T*>::Push(stack, object.get()); }
};

template <class T>
struct Convert<Ref<T>> : ConvertRef<T> {};

template <class T, LuaStack::Kind Expected>
struct ConvertReference : TestKindOrNil<Expected> {
    static constexpr const char* Word = Expected == LuaStack::Kind::Function ? Words::Function : Words::Table;
    static constexpr Describer Describe = Engine::Describe<Word>;
    static Ref<T> Read(LuaStack& stack, int index) { return As<T>(stack.ReadReference(index, Expected)); }
    static void Push(LuaStack& stack, const Ref<T>& reference) { stack.PushObject(reference.get()); }
};

template <>
struct Convert<Ref<ScriptFunction>> : ConvertReference<ScriptFunction, LuaStack::Kind::Function> {};

template <>
struct Convert<Ref<ScriptTable>> : ConvertReference<ScriptTable, LuaStack::Kind::Table> {};

/// From a type object, a class table or the name of a registered class.
template <>
struct Convert<Type> {
    static constexpr Describer Describe = Engine::Describe<Words::Type>;
    static bool Test(const LuaStack& stack, int index) { return stack.FindType(index); }
    static const Type& Read(LuaStack& stack, int index) {
        if (const Type* type = stack.FindType(index)) return *type;
        stack.ThrowExpected(index, "type");
    }
    static void Push(LuaStack& stack, const Type& type) { stack.PushType(&type); }
};

template <class T>
struct Results;

template <class T>
constexpr Describer DescribeResult() {
    if constexpr (std::is_void_v<T>) {
        return nullptr;
    } else {
        return Results<std::remove_cvref_t<T>>::Describe;
    }
}

template <class D>
struct DelegateSignature : DelegateSignature<typename D::Plain> {};

template <class R, class... Args>
struct DelegateSignature<Delegate<R(Args...)>> {
    static constexpr std::array<Describer, sizeof...(Args)> Parameters{Convert<std::remove_cvref_t<Args>>::Describe...};
    static std::string Describe(const ClassRegistry& classes) {
        return DescribeFunction(classes, Parameters, DescribeResult<R>());
    }
};

/// A Lua function is read as a delegate, but passes no test for one: only a delegate of exactly that type does.
template <class D>
struct ConvertDelegate {
    static std::string Describe(const ClassRegistry& classes) {
        return DescribeDelegate(classes, TypeOf<Boxed<D>>(), DelegateSignature<D>::Describe);
    }
    static bool Test(const LuaStack& stack, int index) {
        return stack.IsNil(index) || ConvertBoxed<D>::Test(stack, index);
    }
    static D Read(LuaStack& stack, int index) {
        const Ref<Object> box = stack.ReadDelegate(index, TypeOf<Boxed<D>>());
        return box ? static_cast<const Boxed<D>&>(*box).value : D();
    }
    static void Push(LuaStack& stack, const D& delegate) {
        delegate ? ConvertBoxed<D>::Push(stack, delegate) : stack.PushNil();
    }
};

template <class Signature>
struct Convert<Delegate<Signature>> : ConvertDelegate<Delegate<Signature>> {};

template <class Tag, class Signature>
struct Convert<TaggedDelegate<Tag, Signature>> : ConvertDelegate<TaggedDelegate<Tag, Signature>> {};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr Describer Describe = Convert<T>::Describe;
    static bool Test(const LuaStack& stack, int index) { return stack.IsNil(index) || Convert<T>::Test(stack, index); }
    static std::optional<T> Read(LuaStack& stack, int index) {
        if (stack.IsNil(index)) return std::nullopt;
        return Convert<T>::Read(stack, index);
    }
    static void Push(LuaStack& stack, const std::optional<T>& value) {
        value ? Convert<T>::Push(stack, *value) : stack.PushNil();
    }
};

/// A copy: from a table, an array object, a list or nil; to an array object.
template <class T>
struct Convert<std::vector<T>> {
    static std::string Describe(const ClassRegistry& classes) {
        return fmt::format("array of {}", Convert<T>::Describe(classes));
    }
    static bool Test(const LuaStack& stack, int index) {
        return stack.IsSequence(index) || Convert<List<T>>::Test(stack, index);
    }
    static std::vector<T> Read(LuaStack& stack, int index) {
        if (Convert<List<T>>::Test(stack, index)) return Convert<List<T>>::Read(stack, index);
        std::vector<T> items;
        stack.ForEachElement(index, [&] { items.push_back(Convert<T>::Read(stack, -1)); });
        return items;
    }
    static void Push(LuaStack& stack, std::span<const T> items) {
        stack.PushArray(items.size(), [&](std::size_t i) { Convert<T>::Push(stack, items[i]); });
    }
};

template <class T>
struct Convert<std::span<const T>> : Convert<std::vector<T>> {};

/// The list itself. A table is read into a new one, as scripts have no constructor for most kinds of list.
template <class T>
struct Convert<Ref<List<T>>> : ConvertRef<List<T>> {
    static Ref<List<T>> Read(LuaStack& stack, int index) {
        if (stack.KindAt(index) != LuaStack::Kind::Table) return ConvertRef<List<T>>::Read(stack, index);
        return Make<List<T>>(Convert<std::vector<T>>::Read(stack, index));
    }
};

template <class T>
struct Convert<Variadic<T>> {
    static std::string Describe(const ClassRegistry& classes) {
        return fmt::format("{}...", Convert<T>::Describe(classes));
    }
    static bool Test(const LuaStack& stack, int index) {
        for (; index <= stack.Count(); ++index)
            if (!Convert<T>::Test(stack, index)) return false;
        return true;
    }
    static Variadic<T> Read(LuaStack& stack, int index) {
        Variadic<T> items;
        for (; index <= stack.Count(); ++index) items.push_back(Convert<T>::Read(stack, index));
        return items;
    }
};

/// Pushes what a bound function gave, and says how many values that made.
template <class T>
int PushResults(LuaStack& stack, const T& result) {
    Convert<T>::Push(stack, result);
    return 1;
}

template <class First, class Second>
int PushResults(LuaStack& stack, const std::pair<First, Second>& results) {
    const int count = PushResults(stack, results.first);
    return count + PushResults(stack, results.second);
}

template <class T>
int PushResults(LuaStack& stack, const Variadic<T>& results) {
    for (const T& result : results) Convert<T>::Push(stack, result);
    return static_cast<int>(results.size());
}

/// Names what a bound function gives, as `PushResults` pushes it.
template <class T>
struct Results {
    static constexpr Describer Describe = Convert<T>::Describe;
};

template <class First, class Second>
struct Results<std::pair<First, Second>> {
    static std::string Describe(const ClassRegistry& classes) {
        return fmt::format("{}, {}", Results<First>::Describe(classes), Results<Second>::Describe(classes));
    }
};

}  // namespace Engine
