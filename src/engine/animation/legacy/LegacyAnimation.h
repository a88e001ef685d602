#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controllers/Pose.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class LegacyAnimation;
class Transform;

/// How a state mixes with those below it: in place of them, or on top of them.
enum class AnimationBlendMode { Blend, Additive };
std::span<const EnumEntry> EnumEntries(AnimationBlendMode);

/// Whether a queued state waits for the others to end.
enum class AnimationQueueMode { CompleteOthers, PlayNow };
std::span<const EnumEntry> EnumEntries(AnimationQueueMode);

/// Which states a play stops: those of its layer, or all.
enum class AnimationPlayMode { StopSameLayer, StopAll };
std::span<const EnumEntry> EnumEntries(AnimationPlayMode);

/// What a state does at the end of its clip. `Default` goes by the component's, and the component's `Default` by
/// whether the clip loops. `Once` stops and goes back to the start; `Clamp` stops on the last pose; `ClampForever`
/// holds the last pose and plays on.
enum class AnimationWrapMode { Default, Once, Loop, PingPong, Clamp, ClampForever };
std::span<const EnumEntry> EnumEntries(AnimationWrapMode);

/// One clip of a `LegacyAnimation`, by name, with its own time, speed and weight.
class AnimationState final : public EngineObject {
public:
    AnimationState() = default;
    AnimationState(std::string name, Ref<AnimationClip> clip, LegacyAnimation* owner);

    const Ref<AnimationClip>& GetClip() const { return _clip; }
    float GetLength() const { return Alive(_clip) ? _clip->GetLength() : 0; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    float GetWeight() const { return _weight; }
    void SetWeight(float weight);
    float GetTime() const { return _time; }
    void SetTime(float time);

    /// 1 at the end of the clip; 0 for a clip of no length.
    float GetNormalizedTime() const;
    void SetNormalizedTime(float time);
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed);

    /// Clip lengths per second.
    float GetNormalizedSpeed() const;
    void SetNormalizedSpeed(float speed);
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    AnimationWrapMode wrapMode = AnimationWrapMode::Default;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;

    /// Limits the state to that object of the animated tree, and those below it unless not `recursive`.
    void AddMixingTransform(Transform& transform, bool recursive = true);
    void RemoveMixingTransform(Transform& transform);

    /// `Default` resolved.
    AnimationWrapMode GetResolvedWrapMode() const;

private:
    friend class LegacyAnimation;
    struct Mixing {
        std::string path;
        bool recursive;
    };

    bool Mixes(std::string_view path) const;
    void Unbind() { _isBound = false; }

    Ref<AnimationClip> _clip;
    Weak<LegacyAnimation> _owner;
    bool _isEnabled = false;
    float _weight = 0;
    float _time = 0;
    float _speed = 1;
    int _layer = 0;
    std::vector<Mixing> _mixing;

    // A fade moves the weight towards a target by so much a second, and may stop the state on reaching 0.
    float _targetWeight = 0;
    float _fadeRate = 0;
    bool _stopsAtZero = false;

    Pose::Binding _binding;
    bool _isBound = false;
};

/// Plays named clips on its object and those below it: one at a time, cross-faded, blended by weight and layer, or
/// queued after the others. Events of a clip call their methods as forward playback passes them. Clips are sampled in
/// the animation phase of each frame while the component is enabled.
class LegacyAnimation final : public Behaviour {
public:
    /// The clip that `Play()` without a name plays, and that plays on enabling when `playAutomatically`.
    const Ref<AnimationClip>& GetClip() const { return _clip; }
    void SetClip(Ref<AnimationClip> clip);

    bool playAutomatically = true;

    /// What the states of `Default` wrap mode do.
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;

    /// Multiplies the speed of every state.
    float speed = 1;

    /// Plays on real time instead of game time.
    bool isUnscaled = false;

    /// Any state is enabled.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Adds a state, or gives the one of that name the clip; the clip's name when `name` is empty.
    void AddClip(Ref<AnimationClip> clip, std::string_view name = {});

    /// Removes the state of that name; or every state of that clip.
    void RemoveClip(std::string_view name);
    void RemoveClip(const AnimationClip& clip);
    int GetClipCount() const { return static_cast<int>(_states.size()); }

    /// Null when there is no such state.
    AnimationState* GetState(std::string_view name) const;
    const std::vector<Ref<AnimationState>>& GetStates() const { return _states; }

    /// Starts it from the start at full weight, stopping the others of its layer or all. Empty for the default clip.
    /// False when there is no such state.
    bool Play(std::string_view name = {}, AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);

    /// Fades it in over `fade` seconds, fading out the others of its layer or all.
    void CrossFade(std::string_view name, float fade = 0.3F, AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);

    /// Fades its weight towards `target` over `fade` seconds, leaving the others be.
    void Blend(std::string_view name, float target = 1, float fade = 0.3F);

    /// Plays it once the others of its layer or all have ended, or at once. Null when there is no such state.
    AnimationState* PlayQueued(std::string_view name, AnimationQueueMode queue = AnimationQueueMode::CompleteOthers,
                               AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);
    AnimationState* CrossFadeQueued(std::string_view name, float fade = 0.3F,
                                    AnimationQueueMode queue = AnimationQueueMode::CompleteOthers,
                                    AnimationPlayMode mode = AnimationPlayMode::StopSameLayer);

    /// Stops every state, or that one, and takes it back to the start.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);

    /// Shows the states' present poses without playing on.
    void Sample();

    /// Plays on by that much, as every frame does.
    void Advance(float seconds);

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

private:
    class Runner;
    struct Queued {
        Ref<AnimationState> state;
        float fade;
        AnimationPlayMode mode;
    };

    void OnEnable() override;
    AnimationState& Require(std::string_view name) const;
    bool IsScoped(const AnimationState& state, const AnimationState& other, AnimationPlayMode mode) const;
    void Begin(AnimationState& state, float fade, AnimationPlayMode mode);
    void Bind(AnimationState& state);
    void StartQueued();
    void Step(AnimationState& state, float seconds);

    /// Calls the methods of the clip's events that playback passed, on the components of the object.
    void RaiseEvents(const AnimationState& state, float from, float to);
    void Show();

    Ref<AnimationClip> _clip;
    std::vector<Ref<AnimationState>> _states;
    std::vector<Queued> _queue;
    Pose _pose;
    bool _isListed = false;
};

}  // namespace Engine
