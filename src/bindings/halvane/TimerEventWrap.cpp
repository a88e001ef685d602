/*
 * Binds `TimerEvent` for Lua, with its constructors taken from the shared `TimerForms` and its
 * schedule and state open as plain fields.
 */
#include "bindings/Unit.h"
#include "bindings/halvane/TimerForms.h"

namespace Bindings {

BRASCA_UNIT(Halvane_TimerEventWrap) {
    auto table = lua.Class<TimerEvent>("TimerEvent");
    // `int` as the lead makes each constructor start with the id, followed by the same arguments
    // as `CreateTimer`.
    TimerForms<int>::Add(table, BoundMember::ConstructorName);
    table.Method("OnAdd", &TimerEvent::OnAdd)
        .Field("id", &TimerEvent::id)
        .Field("action", &TimerEvent::action)
        .Field("delay", &TimerEvent::delay)
        .Field("interval", &TimerEvent::interval)
        .Field("runTimes", &TimerEvent::runTimes)
        .Field("clock", &TimerEvent::clock)
        .Field("tick", &TimerEvent::tick)
        .Field("isStop", &TimerEvent::isStop)
        .Field("isDeleted", &TimerEvent::isDeleted)
        .Field("lastRunTime", &TimerEvent::lastRunTime)
        .Field("nextRunTime", &TimerEvent::nextRunTime);
}

}  // namespace Bindings
