/*
 * Runs Lua coroutines on top of C++ waits. A wait called in Lua hands a resume function to the
 * waits object and then yields. That object starts a C++ routine on the host component, which
 * awaits the condition and calls the function, and the coroutine goes on from its yield.
 */
#include "engine/script/ScriptRoutines.h"

#include "engine/core/Operation.h"
#include "engine/core/Time.h"
#include "engine/script/LuaState.h"

namespace Engine {
namespace {

// Stopping only marks a coroutine: a wait that has begun still runs out, and its resume then does
// nothing. The marks have weak keys, so they keep no coroutine alive. The wait is started before
// the yield, which works because no wait resumes at once.
constexpr std::string_view Routines = R"lua(
local waits = ...
local create, resume, running, status, yield =
    coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield
local error, tostring, traceback = error, tostring, debug.traceback
local stopped = setmetatable({}, {__mode = "k"})

local function advance(routine, ...)
    if stopped[routine] or status(routine) ~= "suspended" then return end
    local isFine, problem = resume(routine, ...)
    if not isFine then error(traceback(routine, tostring(problem)), 0) end
end

local Routine = {}
Engine.Routine = Routine

function Routine.Start(body, ...)
    local routine = create(body)
    advance(routine, ...)
    return routine
end

function Routine.Stop(routine)
    stopped[routine] = true
end

for _, name in ipairs({"WaitSeconds", "WaitFrames", "WaitFixedStep", "WaitEndOfFrame", "WaitFor"}) do
    Routine[name] = function(...)
        local routine = running() or error(name .. " is for routines only", 2)
        waits[name](waits, function() advance(routine) end, ...)
        yield()
    end
end
)lua";

// Both parameters are taken by value, so they live in the coroutine's frame while it is suspended.
Routine CallAfter(Wait wait, Ref<ScriptFunction> function) {
    co_await wait;
    function->Call();
}

/// Calls a function when a wait is over, and never at once.
class ScriptWaits final : public Object {
public:
    using Resume = const Ref<ScriptFunction>&;

    explicit ScriptWaits(ScriptComponent& host) : _host(Share(&host)) {}

    void WaitSeconds(Resume resume, float seconds) { Start(Seconds(seconds), resume); }
    void WaitFixedStep(Resume resume) { Start(NextFixedStep(), resume); }
    void WaitEndOfFrame(Resume resume) { Start(EndOfFrame(), resume); }

    void WaitFrames(Resume resume, int count) {
        // The end frame is fixed at the call. At frame 100, a count of 3 ends at 103, and 0 or
        // less counts as 1 and ends at 101.
        Start(Until([end = Time::GetFrameCount() + std::max(count, 1)] { return Time::GetFrameCount() >= end; }),
              resume);
    }

    void WaitFor(Resume resume, const Operation& operation) {
        // The condition holds a reference to the operation, which keeps it alive until the wait
        // ends even if the script drops it.
        Start(Wait(Beat::Frame, [kept = Share(&operation)] { return kept->IsDone(); }), resume);
    }

private:
    void Start(Wait wait, Resume resume) {
        Require(_host.lock(), "the routines' host").StartRoutine(CallAfter(std::move(wait), resume));
    }

    // Weak, so that the waits object, which Lua holds, does not keep the host alive.
    Weak<ScriptComponent> _host;
};

/// What `Start` gives, for the reference.
struct Coroutine {};

// A named array, since a string literal cannot be a template argument.
constexpr char CoroutineWord[] = "coroutine";

}  // namespace

template <>
struct Convert<Coroutine> : TestNothing {
    static constexpr Describer Describe = Engine::Describe<CoroutineWord>;
};

void OpenScriptRoutines(LuaState& lua, ScriptComponent& host) {
    lua.UnnamedClass<ScriptWaits>()
        .Method("WaitSeconds", &ScriptWaits::WaitSeconds, Names("resume", "seconds"))
        .Method("WaitFrames", &ScriptWaits::WaitFrames, Names("resume", "count"), Defaults(1))
        .Method("WaitFixedStep", &ScriptWaits::WaitFixedStep, Names("resume"))
        .Method("WaitEndOfFrame", &ScriptWaits::WaitEndOfFrame, Names("resume"))
        .Method("WaitFor", &ScriptWaits::WaitFor, Names("resume", "operation"));
    // The methods are bound before the object reaches Lua, because a class's metatable is built
    // once from the members it has by then.
    lua.Compile(Routines, "routines")->Call({Make<ScriptWaits>(host)});
}

// The signatures are those of the Lua wrappers, so they leave out the resume function that the
// bound methods take first.
void DescribeScriptRoutines(LuaState& lua) {
    lua.DescribeLuaTable(
           "Engine.Routine",
           "Routines as Lua coroutines. `Start` runs the body at once, up to its first wait, and gives the "
           "coroutine. A wait may be called in any coroutine: it yields, and the client resumes the "
           "coroutine when the wait is over. An error after a wait is logged.")
        .Function<Coroutine(const Ref<ScriptFunction>&, const Variadic<Value>&)>("Start", Names("body", "arguments"))
        .Function<void(Coroutine)>("Stop", Names("routine"))
        .Function<void(float)>("WaitSeconds", Names("seconds"))
        .Function<void(int)>("WaitFrames", Names("count"), Defaults(1))
        .Function<void()>("WaitFixedStep")
        .Function<void()>("WaitEndOfFrame")
        .Function<void(const Operation&)>("WaitFor", Names("operation"));
}

}  // namespace Engine
