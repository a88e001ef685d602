#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controllers/AnimationClip.h"

namespace Engine {

/// The asset that an `AnimationController` runs: states that play clips, and the transitions between them.
class StateMachine final : public EngineObject {
public:
    static constexpr int None = -1;

    struct Parameter {
        /// A trigger is a flag that the transition which tests it clears.
        enum class Kind { Trigger, Bool, Integer, Float };

        void ListFields(FieldList& fields);

        std::string name;
        Kind kind = Kind::Trigger;
        float value = 0;
    };

    struct State {
        void ListFields(FieldList& fields);

        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;

        /// A parameter that the speed is multiplied by, or empty.
        std::string speedParameter;
        int speedIndex = None;

        /// Plays its clip reflected left to right (see `Pose::Bind`), always or while a parameter is set when the state
        /// is entered.
        bool mirror = false;
        std::string mirrorParameter;
        int mirrorIndex = None;

        bool CanMirror() const { return mirror || mirrorIndex != None; }
    };

    struct Condition {
        enum class Test { IsSet, IsClear, Greater, Less, Equal, NotEqual };

        void ListFields(FieldList& fields);
        bool Holds(double parameterValue) const;

        std::string parameter;
        Test test = Test::IsSet;
        float value = 0;
        int parameterIndex = None;
    };

    struct Transition {
        void ListFields(FieldList& fields);

        /// Empty for any state. Such a transition re-enters the present state only on a trigger.
        std::string from;
        std::string to;
        std::vector<Condition> conditions;

        /// The share of the present clip that must have played.
        float exitTime = 0;

        /// Seconds of cross-fade.
        float duration = 0;
        int fromIndex = None;
        int toIndex = None;
    };

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    void ListFields(FieldList& fields) override;

    /// Works out the indexes; to be called after changing the fields below. Throws on a name that means nothing.
    void OnFieldsChanged() override;

    std::vector<Parameter> parameters;

    /// Playback begins in the first.
    std::vector<State> states;

    /// The first that applies is taken.
    std::vector<Transition> transitions;

private:
    // Controllers may still index the lists, and nothing in them can close a cycle.
    void Release() override {}
};

std::span<const EnumEntry> EnumEntries(StateMachine::Parameter::Kind);
std::span<const EnumEntry> EnumEntries(StateMachine::Condition::Test);

}  // namespace Engine
