/*
 * Fills a Lua state with bindings by walking a flat list of steps, built at compile time from one
 * include file that is expanded twice: first to declare the units, then to list them. A step with
 * a module opens it, and the unit steps that follow run inside it. A routine starts this walk on a
 * worker, polls a flag once a frame, and then calls back or throws.
 */
#include "bindings/LuaBinder.h"

#include <atomic>
#include <optional>

#include "bindings/DelegateFactory.h"
#include "bindings/Unit.h"
#include "engine/core/Threads.h"

namespace Bindings {

#define MODULE(path)
#define UNIT(Name) BRASCA_DECLARE_UNIT(Name)
#include "bindings/ModuleTree.inc"
#undef MODULE
#undef UNIT

namespace {

/// Opens a module, or else runs a unit.
struct Step {
    std::string_view module;
    LuaState::Unit unit;
};

#define MODULE(path) {path, nullptr},
#define UNIT(Name) {{}, &Name::Register},
constexpr Step Steps[]{
#include "bindings/ModuleTree.inc"
};

/// Shared with the worker, which may outlive the routine. Each registration has its own, and so needs no lock.
struct Outcome {
    std::optional<std::string> failure;
    std::atomic<bool> isDone = false;
};

void StartWorker(const Ref<LuaState>& state, const Ref<Outcome>& outcome) {
    Threads::StartWorker([state, outcome](const std::stop_token&) {
        try {
            LuaBinder::RegisterThread(*state);
        } catch (const std::exception& error) {
            outcome->failure = error.what();
        }
        // Pairs with the acquiring load in `Bind`: whoever sees the flag set also sees the failure
        // text, which must therefore be written before it.
        outcome->isDone.store(true, std::memory_order_release);
    });
}

}  // namespace

Routine LuaBinder::Bind(Ref<LuaState> state, Action callback) {
    Require(state, "the Lua state");
    const auto outcome = std::make_shared<Outcome>();
    StartWorker(state, outcome);
    while (!outcome->isDone.load(std::memory_order_acquire)) co_await EndOfFrame();
    if (outcome->failure) throw Error("the script bindings could not be registered: {}", *outcome->failure);
    callback();
}

void LuaBinder::RegisterThread(LuaState& lua) {
    // The list must begin with a module, since the outer loop takes the step's path without
    // looking at its unit. The inner loop then runs units until a null one marks the next module.
    for (const Step* step = std::begin(Steps); step != std::end(Steps);) {
        const std::string_view module = step++->module;
        lua.SetModule(module);
        for (; step != std::end(Steps) && step->unit; ++step) step->unit(lua);
        DelegateFactory::AddConstructors(lua, module);
    }
    lua.SetModule("");
    DelegateFactory::Init(lua);
}

}  // namespace Bindings
