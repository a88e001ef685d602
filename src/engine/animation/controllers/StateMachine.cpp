/*
 * Holds the data of a state machine and turns the names in it into list positions; stepping
 * through the states is left to whoever runs it. The field lists expose names and settings, and
 * the change handler then looks up each name once, so that a runner can use plain indexes. Those
 * indexes go stale when a list is edited, until the handler runs again.
 */
#include "engine/animation/controllers/StateMachine.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<StateMachine> StateMachineRegistration;

// Where names repeat, the first item is the one found.
template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? StateMachine::None : static_cast<int>(found - items.begin());
}

// For names that must exist: it throws where IndexOf would return None, and `kind` only words the
// message.
template <class Item>
int Resolve(const std::vector<Item>& items, std::string_view name, std::string_view kind) {
    const int index = IndexOf(items, name);
    if (index == StateMachine::None) throw Error("there is no {} \"{}\"", kind, name);
    return index;
}

}  // namespace

std::span<const EnumEntry> EnumEntries(StateMachine::Parameter::Kind) {
    using enum StateMachine::Parameter::Kind;
    // Static, because the returned span only points at the entries. The argument picks the
    // overload, and its value isn't read.
    static constexpr EnumEntry Entries[] = {
        {"Trigger", Trigger}, {"Bool", Bool}, {"Integer", Integer}, {"Float", Float}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(StateMachine::Condition::Test) {
    using enum StateMachine::Condition::Test;
    static constexpr EnumEntry Entries[] = {{"IsSet", IsSet}, {"IsClear", IsClear}, {"Greater", Greater},
                                            {"Less", Less},   {"Equal", Equal},     {"NotEqual", NotEqual}};
    return Entries;
}

void StateMachine::Parameter::ListFields(FieldList& fields) {
    fields.Add("name", name).Add("kind", kind).Add("value", value);
}

void StateMachine::State::ListFields(FieldList& fields) {
    // The indexes aren't listed, since OnFieldsChanged derives them from the names.
    fields.Add("name", name).Add("clip", clip).Add("speed", speed).Add("speedParameter", speedParameter);
    fields.Add("mirror", mirror).Add("mirrorParameter", mirrorParameter);
}

void StateMachine::Condition::ListFields(FieldList& fields) {
    fields.Add("parameter", parameter).Add("test", test).Add("value", value);
}

bool StateMachine::Condition::Holds(double parameterValue) const {
    // The first two tests ignore `value`, and any number but 0 counts as set, a negative one too.
    // Greater and Less are strict: with a `value` of 5, a parameter at 5 meets neither.
    switch (test) {
        case Test::IsSet: return parameterValue != 0;
        case Test::IsClear: return parameterValue == 0;
        case Test::Greater: return parameterValue > value;
        case Test::Less: return parameterValue < value;
        case Test::Equal: return parameterValue == value;
        case Test::NotEqual: return parameterValue != value;
    }
    return false;
}

void StateMachine::Transition::ListFields(FieldList& fields) {
    fields.Add("from", from).Add("to", to).Add("conditions", conditions);
    fields.Add("exitTime", exitTime).Add("duration", duration);
}

int StateMachine::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

int StateMachine::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

void StateMachine::ListFields(FieldList& fields) {
    fields.Add("parameters", parameters).Add("states", states).Add("transitions", transitions);
}

void StateMachine::OnFieldsChanged() {
    for (State& state : states) {
        // An empty name is allowed for the optional parameters and gives None, while a wrong one
        // throws.
        state.speedIndex = state.speedParameter.empty() ? None : Resolve(parameters, state.speedParameter, "parameter");
        state.mirrorIndex =
            state.mirrorParameter.empty() ? None : Resolve(parameters, state.mirrorParameter, "parameter");
    }
    for (Transition& transition : transitions) {
        transition.fromIndex = transition.from.empty() ? None : Resolve(states, transition.from, "state");
        // The target has no such default, so an empty name throws unless a state is called that.
        // With the states "Idle" and "Run", "Run" gives 1.
        transition.toIndex = Resolve(states, transition.to, "state");
        for (Condition& condition : transition.conditions)
            condition.parameterIndex = Resolve(parameters, condition.parameter, "parameter");
    }
}

}  // namespace Engine
