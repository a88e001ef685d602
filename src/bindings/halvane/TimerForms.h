/*
 * Builds one overload set for two Lua entry points. `Add` lists the argument shapes, `AddForm`
 * registers each as a function or a method, and `Create` makes the timer either directly or
 * through the manager, all decided by `Lead`.
 */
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
        // The names must match the argument pack of `Create` in number and order.
        constexpr auto action = Names("action");
        constexpr auto interval = Names("action", "interval");
        constexpr auto runTimes = Names("action", "interval", "runTimes");
        constexpr auto delay = Names("action", "interval", "runTimes", "delay");
        constexpr auto clock = Names("clock");
        AddForm(table, name, &Create<Action>, action);
        AddForm(table, name, &Create<Function>, action);
        AddForm(table, name, &Create<Action, float>, interval);
        AddForm(table, name, &Create<Function, float>, interval);
        AddForm(table, name, &Create<TimerAction, float>, interval);
        AddForm(table, name, &Create<Function, float, int>, runTimes);
        // `clock + interval` joins the lists into clock, action, interval: three names for three
        // arguments.
        AddForm(table, name, &Create<Clock, TimerAction, float>, clock + interval);
        AddForm(table, name, &Create<Action, float, int>, runTimes);
        AddForm(table, name, &Create<TimerAction, float, int>, runTimes);
        AddForm(table, name, &Create<TimerAction, float, int, float>, delay);
        AddForm(table, name, &Create<Clock, TimerAction, float, int>, clock + runTimes);
        AddForm(table, name, &Create<Action, float, int, float>, delay);
        AddForm(table, name, &Create<Function, float, int, float>, delay);
        AddForm(table, name, &Create<Clock, TimerAction, float, int, float>, clock + delay);
    }

private:
    // `int` means the lead is a timer id; otherwise it is the manager.
    static constexpr bool HasId = std::is_same_v<Lead, int>;

    /// A method of the manager, or a function of the id and the rest.
    template <class Table, class Create, std::size_t Count>
    static void AddForm(Table& table, const char* name, Create create, const ParameterNames<Count>& names) {
        if constexpr (HasId) {
            // The id is an ordinary argument and needs a name, so an action-only form has two
            // names.
            table.Function(name, create, Names("id") + names);
        } else {
            // The manager is the method's own object, so it goes unnamed.
            table.Method(name, create, names);
        }
    }

    // With `TimerManager&` as `Lead` the manager is passed by reference, not copied.
    template <class... P>
    static Ref<TimerEvent> Create(Lead lead, P... arguments) {
        // `if constexpr` drops the other branch, as `lead.CreateTimer` could not compile for an
        // `int`.
        if constexpr (HasId) {
            return Make<TimerEvent>(lead, arguments...);
        } else {
            return lead.CreateTimer(arguments...);
        }
    }
};

}  // namespace Bindings
