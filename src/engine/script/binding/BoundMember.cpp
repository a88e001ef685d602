/*
 * Carries a call from Lua to the C++ form behind one name. Each closure holds its member's address
 * and enters through a function that guards the operation against exceptions. A function with a
 * single plain signature is invoked as soon as the count of values fits; otherwise an overload is
 * chosen by count and then by the tests of its parameters. Variables go through their getter or
 * setter, or give a stored constant.
 */
#include "engine/script/binding/BoundMember.h"

#include <algorithm>
#include <lua.hpp>

#include "engine/core/Error.h"
#include "engine/script/binding/BoundClass.h"
#include "engine/script/binding/ObjectCell.h"

namespace Engine {
namespace {

int Invoke(LuaStack& stack, const Form& form) {
    // The object's cell is tried first. When it gives nothing of the receiver's type, the full
    // check finds the object or throws.
    if (form.receiver) {
        ObjectCell* cell = ObjectCell::Recall(lua_touserdata(stack.GetHandle(), 1));
        Object* object = cell ? cell->Find(*form.receiver) : nullptr;
        stack.SetReceiver(object ? *object : stack.RequireObject(1, *form.receiver));
    }
    return form.invoke(stack, form);
}

}  // namespace

bool BoundMember::Overload::Takes(int count) const {
    const auto given = static_cast<std::size_t>(count);
    // The last test of a variadic form stands for the values that may be absent, so three tests
    // need at least two values. Without variadic values, three tests and one default take two or
    // three.
    if (form.isVariadic) return given + 1 >= form.tests.size();
    return given <= form.tests.size() && given + defaults.size() >= form.tests.size();
}

BoundMember::BoundMember(const BoundClass& owner, std::string name, Kind kind)
    : _state(owner.GetState()), _owner(owner), _name(std::move(name)), _kind(kind) {}

void BoundMember::AddOverload(const Form& form, Defaults defaults) {
    const bool isOnly = _overloads.empty() && defaults.values.empty() && !form.isVariadic && _name != ConstructorName;
    // Any second overload resets this to -1. So do defaults, a variadic form and a constructor,
    // whose calls then always go through the choice.
    _onlyCount = isOnly ? static_cast<int>(form.tests.size()) : -1;
    _form = form;
    _overloads.push_back({form, std::move(defaults.values)});
}

void BoundMember::SetAccessors(const Form& getter, const Form& setter) {
    _form = getter;
    _setter = setter;
}

void BoundMember::SetConstant(Value value) {
    _constant = std::move(value);
}

// Every call from Lua passes here, and a call more on the way shows in the benchmarks.
template <int (BoundMember::*Operation)(LuaStack&) const>
[[gnu::flatten]] int BoundMember::Enter(lua_State* handle) {
    // The upvalue is a bare address, so the member must not move or end before its closures.
    const auto& member = *static_cast<const BoundMember*>(lua_touserdata(handle, lua_upvalueindex(1)));
    LuaStack stack(handle, member._state);
    return stack.Guard([&] { return (member.*Operation)(stack); });
}

void BoundMember::PushClosure(lua_State* handle) const {
    lua_pushlightuserdata(handle, const_cast<BoundMember*>(this));
    lua_pushcclosure(handle, _kind == Kind::Function ? Enter<&BoundMember::Call> : Enter<&BoundMember::Get>, 1);
}

void BoundMember::PushSetter(lua_State* handle) const {
    lua_pushlightuserdata(handle, const_cast<BoundMember*>(this));
    lua_pushcclosure(handle, Enter<&BoundMember::Set>, 1);
}

int BoundMember::Get(LuaStack& stack) const {
    return _form.invoke ? Access(stack, _form) : PushResults(stack, _constant);
}

int BoundMember::Set(LuaStack& stack) const {
    if (!IsWritable()) throw Error("{}.{} cannot be assigned", _owner.GetName(), _name);
    // A static has no object, so the class table is removed and the value becomes the first
    // argument.
    if (_kind == Kind::StaticVariable) lua_remove(stack.GetHandle(), 1);
    Access(stack, _setter);
    return 0;
}

int BoundMember::Access(LuaStack& stack, const Form& accessor) const {
    try {
        return Invoke(stack, accessor);
    } catch (const std::exception&) {
        // Rewords the failure only when an instance variable was used on something that is not an
        // object, for example through the class table. Errors of a real object's accessor pass
        // unchanged.
        if (_kind == Kind::StaticVariable || stack.KindAt(1) == LuaStack::Kind::Object) throw;
        throw Error("attempt to index {} on a nil value", _name);
    }
}

int BoundMember::Call(LuaStack& stack) const {
    const int count = lua_gettop(stack.GetHandle());
    // The values are not tested here; the form gets them as they are.
    if (count == _onlyCount) return Invoke(stack, _form);
    return CallChosen(stack, count);
}

[[gnu::noinline]] int BoundMember::CallChosen(LuaStack& stack, int count) const {
    // Reached with a single signature only when the count did not match it.
    if (_onlyCount >= 0) throw Error("no overload for method takes '{}' arguments", count);

    const auto& [form, defaults] = Choose(stack, count);
    // Pushes the defaults of the missing places alone. With three tests, two defaults and two
    // values given, the last one default is pushed.
    if (!form.isVariadic)
        for (const Value& value : std::span(defaults).last(form.tests.size() - count)) stack.PushValue(value);
    return Invoke(stack, form);
}

const BoundMember::Overload& BoundMember::Choose(const LuaStack& stack, int count) const {
    // Places where the candidates agree cannot decide between them, so they go untested. With one
    // candidate that is not variadic nothing is tested, and the form itself meets a wrong value.
    const int firstTested = FirstTestedPlace(count);
    for (const Overload& overload : _overloads) {
        if (!overload.Takes(count)) continue;
        const Form& form = overload.form;
        const int last = form.isVariadic ? static_cast<int>(form.tests.size()) : count;
        // A variadic form is tested from the first place through its last test, which can lie one
        // beyond the values given.
        int place = form.isVariadic ? 1 : firstTested;
        while (place <= last && form.tests[place - 1](stack, place)) ++place;
        // The first match wins, so the order in which overloads are added matters.
        if (place > last) return overload;
    }
    throw Error("invalid arguments to {}method: {}.{}", _name == ConstructorName ? "ctor " : "", _owner.GetName(),
                _name);
}

int BoundMember::FirstTestedPlace(int count) const {
    const Form* first = nullptr;
    auto common = static_cast<std::ptrdiff_t>(count);
    for (const Overload& overload : _overloads) {
        if (!overload.Takes(count)) continue;
        if (!first) first = &overload.form;
        if (first == &overload.form) continue;
        // Counts the leading tests that all candidates share. For (object, int, text) and (object,
        // int, float) with three values it is 2, so testing starts at place 3. If they agree on
        // all the values given, the result is beyond the count and the earlier overload is taken.
        common = std::min(common, std::ranges::mismatch(first->tests, overload.form.tests).in1 - first->tests.begin());
    }
    return static_cast<int>(common) + 1;
}

}  // namespace Engine
