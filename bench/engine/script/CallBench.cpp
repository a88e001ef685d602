/*
 * Times the same Lua loop around four expressions that end in Counter::GetCount: a function
 * written by hand against the Lua C API, then a method, an inherited method and a property bound
 * through LuaState. Each expression is compiled into a chunk that gets the three objects as
 * arguments, and the targets hold the bound forms against the one by hand.
 */
#include <fmt/format.h>

#include <lua.hpp>

#include "engine/script/LuaState.h"
#include "support/Target.h"

namespace Engine {
namespace {

constexpr int CallsPerRun = 10'000;

class Counter : public Object {
public:
    int GetCount() const { return _count; }

private:
    int _count = 1;
};

class Child : public Counter {};
class Grandchild : public Child {};
class GreatGrandchild : public Grandchild {};

constexpr const char* ByHand = "HandWrittenCounter";

// luaL_checkudata raises a Lua error unless the argument carries the metatable of that name, which
// is what makes the cast valid. The returned 1 is the number of results on the stack.
int GetCountByHand(lua_State* handle) {
    lua_pushinteger(handle, (*static_cast<Counter**>(luaL_checkudata(handle, 1, ByHand)))->GetCount());
    return 1;
}

// The userdata holds a bare pointer and keeps nothing alive, so the counter has to outlive the Lua
// value.
Value WrapByHand(LuaState& lua, Counter& counter) {
    return lua.Protect([&](LuaStack& stack) {
        lua_State* handle = stack.GetHandle();
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the userdata holds the pointer itself
        *static_cast<Counter**>(lua_newuserdata(handle, sizeof(Counter*))) = &counter;
        // The method table becomes the metatable's __index, and there Lua finds GetCount when the
        // userdata itself has no such field.
        luaL_newmetatable(handle, ByHand);
        lua_newtable(handle);
        lua_pushcfunction(handle, GetCountByHand);
        lua_setfield(handle, -2, "GetCount");
        lua_setfield(handle, -2, "__index");
        lua_setmetatable(handle, -2);
        return stack.ReadValue(-1);
    });
}

void Calls(benchmark::State& state, const char* expression) {
    const auto lua = Make<LuaState>();
    lua->Class<Counter>("Counter").Method("GetCount", &Counter::GetCount).Property("count", &Counter::GetCount);
    lua->Class<Child, Counter>("Child");
    lua->Class<Grandchild, Child>("Grandchild");
    lua->Class<GreatGrandchild, Grandchild>("GreatGrandchild");

    const auto counter = Make<Counter>();
    // The order is that of the chunk's locals: byHand, bound, heir.
    const Value objects[]{WrapByHand(*lua, *counter), counter, Make<GreatGrandchild>()};
    // The loop runs inside Lua, so one Call from C++ covers 10,000 evaluations. KeepRunningBatch
    // counts them as that many iterations, and the reported time is that of one evaluation with
    // its share of the loop and the sum.
    const auto run = lua->Compile(
        fmt::format("local byHand, bound, heir = ... ; local sum = 0; for _ = 1, {} do sum = sum + {} end; return sum",
                    CallsPerRun, expression));
    while (state.KeepRunningBatch(CallsPerRun)) run->Call(objects);
}
BENCHMARK_CAPTURE(Calls, ByHand, "byHand:GetCount()");
BENCHMARK_CAPTURE(Calls, Method, "bound:GetCount()");
BENCHMARK_CAPTURE(Calls, Inherited, "heir:GetCount()");
BENCHMARK_CAPTURE(Calls, Property, "bound.count");

const Bench::Target Method("A bound method against a hand-written function", {"Calls/Method"}, {"Calls/ByHand"}, 1);
const Bench::Target Inherited("The same, inherited three levels up", {"Calls/Inherited"}, {"Calls/ByHand"}, 1);
const Bench::Target Property("A property read against that function", {"Calls/Property"}, {"Calls/ByHand"}, 1.5);

}  // namespace
}  // namespace Engine
