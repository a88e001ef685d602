#pragma once

#include "bindings/Unit.h"
#include "framework/time/TimerManager.h"

namespace Bindings {

/// The overloads that `TimerManager.CreateTimer` and `TimerEvent.New` share, after the manager or the id. Scripts rely
/// on their order, which differs from count to count.
template <class Lead>
class TimerForms {
public:
    template <class Table>
    static void Add(Table& table, const char* name) {
        using Function = Ref<ScriptFunction>;
        using Clock = Ref<IClock>;
        using TimerAction = TimerEvent::TimerAction;
        table.Function(name, &Create<Action>)
            .Function(name, &Create<Function>)
            .Function(name, &Create<Action, float>)
            .Function(name, &Create<Function, float>)
            .Function(name, &Create<TimerAction, float>)
            .Function(name, &Create<Function, float, int>)
            .Function(name, &Create<Clock, TimerAction, float>)
            .Function(name, &Create<Action, float, int>)
            .Function(name, &Create<TimerAction, float, int>)
            .Function(name, &Create<TimerAction, float, int, float>)
            .Function(name, &Create<Clock, TimerAction, float, int>)
            .Function(name, &Create<Action, float, int, float>)
            .Function(name, &Create<Function, float, int, float>)
            .Function(name, &Create<Clock, TimerAction, float, int, float>);
    }

private:
    template <class... P>
    static Ref<TimerEvent> Create(Lead lead, P... arguments) {
        if constexpr (std::is_same_v<Lead, int>) {
            return Make<TimerEvent>(lead, arguments...);
        } else {
            return lead.CreateTimer(arguments...);
        }
    }
};

}  // namespace Bindings
