/*
 * Each timed pass makes a fresh Lua state, registers the module tree in it and reads its memory,
 * so the counter shows the last pass and letting go of the state is timed as well.
 */
#include "bindings/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "support/Target.h"

namespace Bindings {
namespace {

void RegisterAll(benchmark::State& state) {
    for (auto _ : state) {
        const auto lua = Engine::Make<Engine::LuaState>();
        LuaBinder::RegisterThread(*lua);
        state.counters["luaBytes"] = static_cast<double>(lua->GetMemoryBytes());
    }
}
BENCHMARK(RegisterAll)->Unit(benchmark::kMillisecond);

const Bench::Target Duration("Seconds to register the whole module tree", {"RegisterAll"}, 0.01);
const Bench::Target Memory("Bytes of Lua memory that it then takes", {"RegisterAll", "luaBytes"}, 2 << 20);

}  // namespace
}  // namespace Bindings
