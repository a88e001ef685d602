#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/binding/Form.h"

namespace Engine {

class BoundClass;

/// What the last parameters of a form receive when a script leaves them out.
struct Defaults {
    template <class... Values>
    explicit Defaults(const Values&... values) : values{Value(values)...} {}

    std::vector<Value> values;
};

/// What scripts know the parameters of a form by, one name for each, in order; a method's object has none. Only the
/// reference of the script surface reads them. `Count` lets a binding check that each parameter has a name.
template <std::size_t Count>
struct ParameterNames {
    std::array<std::string_view, Count> names;
};

namespace Naming {

constexpr bool IsLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '_';
}

/// Letters, digits and underscores, and no digit first.
constexpr bool IsIdentifier(std::string_view name) {
    if (name.empty() || !IsLetter(name.front())) return false;
    for (const char letter : name)
        if (!IsLetter(letter) && (letter < '0' || letter > '9')) return false;
    return true;
}

template <std::size_t Count>
constexpr bool AreDistinctIdentifiers(const std::array<std::string_view, Count>& names) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (!IsIdentifier(names[i])) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (names[i] == names[j]) return false;
    }
    return true;
}

}  // namespace Naming

/// `Names("title", "message")`. A name that is no identifier, or one given twice, does not build.
template <std::size_t... Sizes>
consteval ParameterNames<sizeof...(Sizes)> Names(const char (&... names)[Sizes]) {
    const ParameterNames<sizeof...(Sizes)> named{{std::string_view(names, Sizes - 1)...}};
    if (!Naming::AreDistinctIdentifiers(named.names)) throw "each parameter needs a name of its own";
    return named;
}

/// The names of two forms' parameters, one after the other, for a form that takes both.
template <std::size_t First, std::size_t Second>
constexpr ParameterNames<First + Second> operator+(const ParameterNames<First>& first,
                                                   const ParameterNames<Second>& second) {
    ParameterNames<First + Second> joined{};
    std::ranges::copy(second.names, std::ranges::copy(first.names, joined.names.begin()).out);
    return joined;
}

/// One name of a bound class: chooses among its overloads, and words its errors.
class BoundMember {
public:
    enum class Kind { Function, Variable, StaticVariable };

    /// One form of a function, and what its last parameters are when a call leaves them out.
    struct Overload {
        bool Takes(int count) const;

        Form form;
        std::vector<Value> defaults;
    };

    static constexpr const char* ConstructorName = "New";

    BoundMember(const BoundClass& owner, std::string name, Kind kind);

    const std::string& GetName() const { return _name; }
    Kind GetKind() const { return _kind; }
    bool IsWritable() const { return _setter.invoke; }

    /// A function's, in the order in which a call tries them.
    const std::vector<Overload>& GetOverloads() const { return _overloads; }

    /// A variable's getter, which has nothing to invoke for a constant.
    const Form& GetGetter() const { return _form; }
    const Value& GetConstant() const { return _constant; }

    void AddOverload(const Form& form, Defaults defaults);
    void SetAccessors(const Form& getter, const Form& setter);
    void SetConstant(Value value);

    /// Pushes a Lua function: the function itself, or a variable's getter of (object).
    void PushClosure(lua_State* handle) const;

    /// Pushes the setter of (object, value), which refuses when there is nothing to write.
    void PushSetter(lua_State* handle) const;

    /// Of a variable, with the stack that its closures get.
    int Get(LuaStack& stack) const;
    int Set(LuaStack& stack) const;

private:
    template <int (BoundMember::*Operation)(LuaStack&) const>
    static int Enter(lua_State* handle);

    int Call(LuaStack& stack) const;
    int CallChosen(LuaStack& stack, int count) const;
    int Access(LuaStack& stack, const Form& accessor) const;
    const Overload& Choose(const LuaStack& stack, int count) const;

    /// The first place at which the overloads that take `count` values differ; beyond `count` when there is one.
    int FirstTestedPlace(int count) const;

    LuaState& _state;
    const BoundClass& _owner;
    std::string _name;
    Kind _kind;

    /// Set while one signature is all there is, so that counting the values is enough.
    int _onlyCount = -1;

    /// That signature, or a variable's getter.
    Form _form;
    Form _setter;
    std::vector<Overload> _overloads;
    Value _constant;
};

}  // namespace Engine
