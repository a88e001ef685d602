#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controllers/Pose.h"
#include "engine/animation/controllers/StateMachine.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Plays a `StateMachine` on its object and those below it. Being disabled takes it back to the first state, and clears
/// its triggers.
///
/// A parameter that the machine lacks reads as 0 and ignores writes, so that one script can drive many machines.
class AnimationController final : public Behaviour {
public:
    const Ref<StateMachine>& GetStateMachine() const { return _machine; }
    void SetStateMachine(Ref<StateMachine> machine);

    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool HasParameter(std::string_view name) const;
    double GetParameter(std::string_view name) const;
    void SetParameter(std::string_view name, double value);
    void SetTrigger(std::string_view name) { SetParameter(name, 1); }
    void ResetTrigger(std::string_view name) { SetParameter(name, 0); }

    bool HasState(std::string_view name) const;

    /// Empty without a machine.
    std::string_view GetStateName() const;

    /// How often the state's clip has played: 0.5 is halfway, 2 the end of its second loop.
    float GetStateProgress() const;
    bool IsInTransition() const { return _fadingOut.has_value(); }

    /// Goes to a state without a transition, cross-fading over `fade` seconds. Throws when there is no such state.
    void Play(std::string_view state, float progress = 0, float fade = 0);

    /// Back to the first state and the parameters' first values, and looks up the animated fields anew.
    void Rebind();

    /// Plays on by that much, as every frame does.
    void Advance(float seconds);

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

private:
    class Runner;

    struct Playback {
        int state = 0;
        double time = 0;

        /// Its events at the very start are still to come.
        bool isFresh = true;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool HasStates() const { return _bound && !_bound->states.empty(); }
    const AnimationClip* GetClip(const Playback& playback) const;
    void BindFields();
    void Enter(int state, float fade);
    bool IsDue(const StateMachine::Transition& transition) const;
    void TakeTransition();
    void Move(Playback& playback, double seconds) const;
    void SamplePose();
    void RaiseEvents(const Playback& before);

    Ref<StateMachine> _machine;
    float _speed = 1;
    bool _isUnscaled = false;

    Ref<StateMachine> _bound;  // The machine that the fields below belong to.
    std::vector<double> _parameters;
    std::vector<Pose::Binding> _bindings;  // By state; made at the first step, when the tree is whole.
    Pose _pose;
    Playback _playback;
    std::optional<Playback> _fadingOut;
    float _fadeTime = 0;
    float _fadeDuration = 0;
    bool _isListed = false;
};

}  // namespace Engine
