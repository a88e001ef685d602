/*
 * Plays named clips on an object tree, each clip wrapped in a state with its own time, speed and
 * weight. Starting, fading, blending and stopping only change fields of the states, and no pose is
 * touched until a frame advances or a sample is asked for. Advancing moves each state's time and
 * fade, raises the clip events it passed, then mixes the enabled states into one pose and last
 * looks at the queue. A state binds to the tree lazily, so whatever changes its clip or its mixing
 * paths has to clear the bound mark. Event methods may call back into the component, which is why
 * states and clips are held by reference while they run.
 */
#include "engine/animation/legacy/LegacyAnimation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/animation/AnimationRunner.h"
#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

const Registration<LegacyAnimation, AnimationState> LegacyAnimationRegistration;

bool IsFinite(float number) {
    return std::isfinite(number);
}

/// The path of `object` below `root`, as curves name it; empty for the root itself and for what is not below it.
std::optional<std::string> PathBelow(const SceneObject& root, const SceneObject& object) {
    // Names are gathered from the object upwards and joined in reverse, so a Hand under an Arm
    // under the root gives "Arm/Hand".
    std::vector<std::string_view> names;
    for (const SceneObject* at = &object; at != &root; at = at->GetParent()) {
        // The walk ran out of parents without meeting the root. This differs from the empty path,
        // which stands for the root itself.
        if (!at) return std::nullopt;
        names.push_back(at->GetName());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) path.append(path.empty() ? "" : "/").append(*name);
    return path;
}

/// Where in its clip a state's time falls.
float TimeInClip(const AnimationState& state) {
    const float length = state.GetLength();
    const float time = state.GetTime();
    // Returning here keeps the divisions below from dividing by zero.
    if (length <= 0) return 0;
    switch (state.GetResolvedWrapMode()) {
        // floor rounds down for negative times too, so backward playback wraps as well: in a clip
        // of 2 seconds, 5 becomes 1 and -0.5 becomes 1.5.
        case AnimationWrapMode::Loop: return time - std::floor(time / length) * length;
        case AnimationWrapMode::PingPong: {
            // A cycle is one way there and one back, twice the length. With a length of 2, time 3
            // lies 1 second into the way back and shows the clip at 1.
            const float inCycle = time - std::floor(time / (2 * length)) * 2 * length;
            return inCycle <= length ? inCycle : 2 * length - inCycle;
        }
        default: return std::clamp(time, 0.0F, length);
    }
}

}  // namespace

// The unnamed parameter serves to pick the overload. The entries are static because the returned
// span points at them after the call.
std::span<const EnumEntry> EnumEntries(AnimationBlendMode) {
    using enum AnimationBlendMode;
    static constexpr EnumEntry Entries[] = {{"Blend", Blend}, {"Additive", Additive}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(AnimationQueueMode) {
    using enum AnimationQueueMode;
    static constexpr EnumEntry Entries[] = {{"CompleteOthers", CompleteOthers}, {"PlayNow", PlayNow}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(AnimationPlayMode) {
    using enum AnimationPlayMode;
    static constexpr EnumEntry Entries[] = {{"StopSameLayer", StopSameLayer}, {"StopAll", StopAll}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(AnimationWrapMode) {
    using enum AnimationWrapMode;
    static constexpr EnumEntry Entries[] = {{"Default", Default},   {"Once", Once},   {"Loop", Loop},
                                            {"PingPong", PingPong}, {"Clamp", Clamp}, {"ClampForever", ClampForever}};
    return Entries;
}

// The owner holds its states strongly and a state refers back weakly, so the two don't keep each
// other alive.
AnimationState::AnimationState(std::string name, Ref<AnimationClip> clip, LegacyAnimation* owner)
    : EngineObject(std::move(name)), _clip(std::move(clip)), _owner(Share(owner)) {}

// Setting a weight by hand ends a running fade, which would otherwise move it on in the next step.
void AnimationState::SetWeight(float weight) {
    if (!IsFinite(weight)) return;
    _weight = weight;
    _fadeRate = 0;
}

void AnimationState::SetTime(float time) {
    if (IsFinite(time)) _time = time;
}

float AnimationState::GetNormalizedTime() const {
    const float length = GetLength();
    return length > 0 ? _time / length : 0;
}

// A clip of no length gives time 0 for any finite input.
void AnimationState::SetNormalizedTime(float time) {
    SetTime(time * GetLength());
}

void AnimationState::SetSpeed(float speed) {
    if (IsFinite(speed)) _speed = speed;
}

float AnimationState::GetNormalizedSpeed() const {
    const float length = GetLength();
    return length > 0 ? _speed / length : 0;
}

// With a clip of 2 seconds, 0.5 clip lengths per second is a speed of 1. With no length the speed
// becomes 0.
void AnimationState::SetNormalizedSpeed(float speed) {
    SetSpeed(speed * GetLength());
}

// Stores the path as it is now, not the transform, so a later rename or move in the tree isn't
// followed. The binding is dropped because it was filtered by the old list.
void AnimationState::AddMixingTransform(Transform& transform, bool recursive) {
    const Ref<LegacyAnimation> owner = _owner.lock();
    if (!Alive(owner)) throw Error(R"(the animation state "{}" belongs to no animation)", GetName());
    const std::optional<std::string> path = PathBelow(owner->GetSceneObject(), transform.GetSceneObject());
    if (!path) throw Error(R"("{}" is not animated by the state "{}")", transform.GetName(), GetName());
    _mixing.push_back({*path, recursive});
    _isBound = false;
}

// Takes out every entry with this path, recursive or not. Once the list is empty, the state moves
// the whole tree again.
void AnimationState::RemoveMixingTransform(Transform& transform) {
    const Ref<LegacyAnimation> owner = _owner.lock();
    if (!Alive(owner)) return;
    const std::optional<std::string> path = PathBelow(owner->GetSceneObject(), transform.GetSceneObject());
    if (path && std::erase_if(_mixing, [&](const Mixing& each) { return each.path == *path; })) _isBound = false;
}

// Asks the state first, then the component, then the clip, so callers never get Default back. A
// state whose clip is gone counts as Once.
AnimationWrapMode AnimationState::GetResolvedWrapMode() const {
    if (wrapMode != AnimationWrapMode::Default) return wrapMode;
    const Ref<LegacyAnimation> owner = _owner.lock();
    if (owner && owner->wrapMode != AnimationWrapMode::Default) return owner->wrapMode;
    return Alive(_clip) && _clip->loops ? AnimationWrapMode::Loop : AnimationWrapMode::Once;
}

bool AnimationState::Mixes(std::string_view path) const {
    if (_mixing.empty()) return true;
    return std::ranges::any_of(_mixing, [&](const Mixing& each) {
        if (path == each.path) return true;
        if (!each.recursive) return false;
        // An empty recursive path is the root and covers everything. Otherwise the next character
        // must be a slash, so that "Arm" covers "Arm/Hand" but not "Armor".
        return each.path.empty() ||
               (path.starts_with(each.path) && path.size() > each.path.size() && path[each.path.size()] == '/');
    });
}

/// Advances the enabled components once a frame.
class LegacyAnimation::Runner : public AnimationRunner<LegacyAnimation> {
public:
    Runner() : AnimationRunner(&LegacyAnimation::_isListed, Advance) {}

private:
    // The clock is chosen anew on each call, so a change of isUnscaled counts from the next frame.
    static void Advance(LegacyAnimation& animation) {
        animation.Advance(animation.isUnscaled ? Time::GetUnscaledDelta() : Time::GetDelta());
    }
};

// A state that already has the clip's name is left as it is, even if it plays another clip, and
// the state of the former default clip stays.
void LegacyAnimation::SetClip(Ref<AnimationClip> clip) {
    _clip = std::move(clip);
    if (Alive(_clip) && !GetState(_clip->GetName())) AddClip(_clip);
}

bool LegacyAnimation::IsPlaying() const {
    return std::ranges::any_of(_states, [](const auto& state) { return state->IsEnabled(); });
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->IsEnabled();
}

void LegacyAnimation::AddClip(Ref<AnimationClip> clip, std::string_view name) {
    RequireAlive();
    if (!Alive(clip)) throw Error("an animation cannot add a missing clip");
    const std::string stateName(name.empty() ? std::string_view(clip->GetName()) : name);
    if (AnimationState* state = GetState(stateName)) {
        // The state object survives with its time, weight, fade and mixing paths, so pointers to
        // it stay good. Its binding is laid out by the old clip's curves and must go.
        state->_clip = std::move(clip);
        state->Unbind();
        return;
    }
    _states.push_back(Make<AnimationState>(stateName, std::move(clip), this));
}

void LegacyAnimation::RemoveClip(std::string_view name) {
    std::erase_if(_states, [&](const auto& state) { return state->GetName() == name; });
    // A queued entry holds its own reference. Left in the queue, it would start a state that is no
    // longer in the list, which neither stepping nor showing would reach.
    std::erase_if(_queue, [&](const Queued& queued) { return queued.state->GetName() == name; });
}

// Compares clips by identity, so states with other names go too if they play this very clip.
void LegacyAnimation::RemoveClip(const AnimationClip& clip) {
    std::erase_if(_states, [&](const auto& state) { return state->GetClip().get() == &clip; });
    std::erase_if(_queue, [&](const Queued& queued) { return queued.state->GetClip().get() == &clip; });
}

AnimationState* LegacyAnimation::GetState(std::string_view name) const {
    const auto found = std::ranges::find_if(_states, [&](const auto& state) { return state->GetName() == name; });
    return found == _states.end() ? nullptr : found->get();
}

bool LegacyAnimation::Play(std::string_view name, AnimationPlayMode mode) {
    RequireAlive();
    AnimationState* state = name.empty() ? (Alive(_clip) ? GetState(_clip->GetName()) : nullptr) : GetState(name);
    if (!state) return false;
    Begin(*state, 0, mode);
    return true;
}

void LegacyAnimation::CrossFade(std::string_view name, float fade, AnimationPlayMode mode) {
    RequireAlive();
    Begin(Require(name), fade, mode);
}

void LegacyAnimation::Blend(std::string_view name, float target, float fade) {
    RequireAlive();
    AnimationState& state = Require(name);
    if (!IsFinite(target) || !IsFinite(fade)) return;
    // A stopped state comes in from weight 0 at the start of its clip; an enabled one goes on from
    // its present time and weight.
    if (!state.IsEnabled()) state._isEnabled = true, state._weight = 0, state._time = 0;
    state._targetWeight = target;
    // A blend down to 0 leaves the state enabled, where a cross-fade's outgoing states stop. It
    // still counts as playing and can hold up the queue.
    state._stopsAtZero = false;
    if (fade <= 0) {
        state._weight = target, state._fadeRate = 0;
        return;
    }
    // From weight 1 to 0.5 in 0.25 seconds makes a rate of 2 a second.
    state._fadeRate = std::abs(target - state._weight) / fade;
}

AnimationState* LegacyAnimation::PlayQueued(std::string_view name, AnimationQueueMode queue, AnimationPlayMode mode) {
    return CrossFadeQueued(name, 0, queue, mode);
}

AnimationState* LegacyAnimation::CrossFadeQueued(std::string_view name, float fade, AnimationQueueMode queue,
                                                 AnimationPlayMode mode) {
    RequireAlive();
    AnimationState* state = GetState(name);
    if (!state) return nullptr;
    if (queue == AnimationQueueMode::PlayNow) {
        Begin(*state, fade, mode);
    } else {
        _queue.push_back({Share(state), fade, mode});
        // Tried at once, so that with nothing else playing in its scope the state starts now and
        // not after the next frame.
        StartQueued();
    }
    return state;
}

void LegacyAnimation::Stop() {
    for (const auto& state : _states) state->_isEnabled = false, state->_time = 0, state->_fadeRate = 0;
    _queue.clear();
}

// The queue stays, and the next advance may start what waited for this state.
void LegacyAnimation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) state->_isEnabled = false, state->_time = 0, state->_fadeRate = 0;
}

void LegacyAnimation::Rewind() {
    for (const auto& state : _states) state->_time = 0;
}

void LegacyAnimation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name)) state->_time = 0;
}

void LegacyAnimation::Sample() {
    RequireAlive();
    Show();
}

// The order matters: states move first, the pose is shown from their new times, and queued states
// start last, so their first shown frame isn't skipped ahead.
void LegacyAnimation::Advance(float seconds) {
    RequireAlive();
    if (!IsFinite(seconds)) return;
    // A state's end may start queued ones, which then play from the next frame on.
    for (size_t i = 0; i < _states.size() && !IsEnding(); ++i) {
        // Own reference, and a loop by index, because an event method may add or remove states
        // during the step.
        const Ref<AnimationState> state = _states[i];
        Step(*state, seconds * speed);
    }
    Show();
    StartQueued();
}

void LegacyAnimation::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("clip", _clip)
        .Add("playAutomatically", playAutomatically)
        .Add("wrapMode", wrapMode)
        .Add("speed", speed)
        .Add("unscaled", isUnscaled);
}

void LegacyAnimation::OnFieldsChanged() {
    // The field list writes straight into the member, so the clip may have no state yet. Passing
    // it through the setter adds one.
    SetClip(_clip);
    Behaviour::OnFieldsChanged();
}

void LegacyAnimation::OnEnable() {
    Lasting<Runner>().Add(*this);
    if (playAutomatically) Play();
}

AnimationState& LegacyAnimation::Require(std::string_view name) const {
    AnimationState* state = GetState(name);
    if (!state) throw Error(R"(the animation of "{}" has no state "{}")", GetName(), name);
    return *state;
}

// A state is never in its own scope, so playing it again doesn't stop it and a queued state
// doesn't wait for itself.
bool LegacyAnimation::IsScoped(const AnimationState& state, const AnimationState& other, AnimationPlayMode mode) const {
    return &other != &state && (mode == AnimationPlayMode::StopAll || other._layer == state._layer);
}

void LegacyAnimation::Begin(AnimationState& state, float fade, AnimationPlayMode mode) {
    if (!IsFinite(fade)) fade = 0;
    for (const auto& other : _states) {
        if (!IsScoped(state, *other, mode) || !other->_isEnabled) continue;
        if (fade > 0) {
            other->_targetWeight = 0;
            // The rate is taken from the present weight, so all outgoing states reach 0 together:
            // 0.6 over 0.3 seconds falls by 2 a second.
            other->_fadeRate = other->_weight / fade;
            other->_stopsAtZero = true;
        } else {
            other->_isEnabled = false, other->_time = 0, other->_fadeRate = 0;
        }
    }
    // An enabled state keeps its time and weight. If it is at 0.4 and fades in over 0.3 seconds,
    // its rate is 0.6 / 0.3 = 2 a second.
    if (!state._isEnabled) state._time = 0, state._weight = fade > 0 ? 0 : 1;
    state._isEnabled = true;
    state._stopsAtZero = false;
    state._targetWeight = 1;
    state._fadeRate = fade > 0 ? (1 - state._weight) / fade : 0;
    if (fade <= 0) state._weight = 1;
}

void LegacyAnimation::Bind(AnimationState& state) {
    if (state._isBound) return;
    state._isBound = true;
    state._binding = Alive(state._clip) ? _pose.Bind(*state._clip, GetSceneObject()) : Pose::Binding();
    // Channels run parallel to the clip's curves, and -1 marks one that the mixing paths shut out.
    // The mark overwrites the channel, so a changed list needs a fresh binding.
    for (size_t i = 0; i < state._binding.channels.size(); ++i)
        if (!state.Mixes(state._clip->curves[i].path)) state._binding.channels[i] = -1;
}

void LegacyAnimation::StartQueued() {
    // Goes on while entries can start. One that has just begun usually blocks the next in its
    // scope, while entries for other layers can start in the same call.
    while (!_queue.empty()) {
        Queued& next = _queue.front();
        const bool othersPlay = std::ranges::any_of(
            _states, [&](const auto& other) { return other->_isEnabled && IsScoped(*next.state, *other, next.mode); });
        if (othersPlay) return;
        // Moved out before the erase, which would leave the reference to the front pointing at
        // another entry or at none.
        const Queued queued = std::move(next);
        _queue.erase(_queue.begin());
        if (Alive(queued.state)) Begin(*queued.state, queued.fade, queued.mode);
    }
}

void LegacyAnimation::Step(AnimationState& state, float seconds) {
    if (!state._isEnabled) return;
    if (state._fadeRate > 0) {
        // The size of the step is used, so fades also run forward when playback goes backward. The
        // state's own speed doesn't affect them.
        const float step = state._fadeRate * std::abs(seconds);
        const float gap = state._targetWeight - state._weight;
        // Lands exactly on the target when the gap is no larger than the step, so the weight can't
        // swing past it and the equality test below holds.
        state._weight = std::abs(gap) <= step ? state._targetWeight : state._weight + std::copysign(step, gap);
        if (state._weight == state._targetWeight) state._fadeRate = 0;
        if (state._stopsAtZero && state._weight <= 0) {
            state._isEnabled = false, state._time = 0;
            return;
        }
    }
    const float from = state._time;
    state._time += seconds * state._speed;
    if (!IsFinite(state._time)) state._time = 0;
    const float to = state._time;
    // Runs on leaving the function, after the wrap mode has had its say. The times are copied
    // beforehand, because Once sets the state's time back to 0.
    const ScopeExit raise([&] { RaiseEvents(state, from, to); });
    const float length = state.GetLength();
    // With a length of 0 this holds for any time, so a Once state on an empty clip ends in its
    // first step.
    const bool isPast = state._time >= length || state._time < 0;
    if (!isPast) return;
    switch (state.GetResolvedWrapMode()) {
        // The time keeps running past the end here. TimeInClip folds it for the pose, and the
        // events of a loop are found from the unfolded time.
        case AnimationWrapMode::Loop:
        case AnimationWrapMode::PingPong:
        case AnimationWrapMode::ClampForever: break;
        case AnimationWrapMode::Clamp:
            // The last pose is shown once more, and stays.
            state._time = std::clamp(state._time, 0.0F, length);
            // The state is disabled just below and so is left out when the pose is shown. Its last
            // pose has to be written here.
            Bind(state);
            if (Alive(state._clip)) {
                _pose.Hold();
                _pose.Sample(*state._clip, state._binding, state._time);
                _pose.Write();
            }
            state._isEnabled = false;
            break;
        default:
            state._isEnabled = false;
            state._time = 0;
            break;
    }
}

void LegacyAnimation::RaiseEvents(const AnimationState& state, float from, float to) {
    // Keeps the clip alive while methods run, since the list of passed events points into it and a
    // method may replace the state's clip. Backward or halted playback raises nothing.
    const Ref<const AnimationClip> clip = state._clip;
    if (!Alive(clip) || to <= from) return;
    const float length = clip->GetLength();
    const bool loops = state.GetResolvedWrapMode() == AnimationWrapMode::Loop && length > 0;
    // Each event once a step at most, from the start of the step up to its end, in the order that playback meets them.
    std::vector<std::pair<float, const AnimationEvent*>> passed;
    for (const AnimationEvent& event : clip->events) {
        // Finds the event's first repeat at or after the start of the step. With length 2, event
        // at 0.5 and a step from 3.9 to 4.6, ceil(3.4 / 2) = 2 gives 4.5, which is met.
        const float met = loops ? event.time + std::ceil((from - event.time) / length) * length : event.time;
        if (from <= met && met < to) passed.emplace_back(met, &event);
    }
    std::ranges::stable_sort(passed, {}, &std::pair<float, const AnimationEvent*>::first);
    for (const auto& entry : passed) {
        const AnimationEvent* event = entry.second;
        // A method called before may have ended the component.
        if (IsEnding()) return;
        Guarded([&] {
            if (GetSceneObject().CallMethod(event->method, event->argument)) return;
            Log::Warning(fmt::format(R"(nothing on "{}" has the method "{}")", GetName(), event->method));
        });
    }
}

void LegacyAnimation::Show() {
    // Layers from the highest down take their weights' share of what is left; within one, weights above 1 in sum are
    // scaled down to 1.
    // Additive states add their own weight on top.
    std::vector<std::pair<AnimationState*, float>> shares;
    const auto isBlended = [](const Ref<AnimationState>& state) {
        return state->_isEnabled && Alive(state->_clip) && state->blendMode == AnimationBlendMode::Blend;
    };
    for (const auto& state : _states)
        if (state->_isEnabled && Alive(state->_clip) && state->blendMode == AnimationBlendMode::Additive)
            shares.emplace_back(state.get(), state->_weight);
    std::vector<int> layers;
    for (const auto& state : _states)
        if (isBlended(state)) layers.push_back(state->_layer);
    std::ranges::sort(layers, std::greater());
    layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
    float left = 1;
    for (const int layer : layers) {
        float sum = 0;
        for (const auto& state : _states)
            if (isBlended(state) && state->_layer == layer && state->_weight > 0) sum += state->_weight;
        if (sum <= 0) continue;
        // Say layer 1 has weight 0.25 and layer 0 has two states of weight 1. Layer 1 gets 0.25
        // and leaves 0.75; layer 0 sums to 2, so each of its states gets 0.375.
        const float scale = left / std::max(sum, 1.0F);
        for (const auto& state : _states)
            if (isBlended(state) && state->_layer == layer && state->_weight > 0)
                shares.emplace_back(state.get(), state->_weight * scale);
        left -= std::min(sum, 1.0F) * left;
    }
    // With nothing to show, the objects keep the pose they have.
    if (shares.empty()) return;

    _pose.Hold();
    // Starts at what no state claimed, which is the held pose's part. Each share is then divided
    // by the total so far: 0.25, 0.375 and 0.375 with nothing left give 1, 0.6 and 0.375.
    float sampled = left;
    for (const auto& [state, share] : shares) {
        // Additive states are bound here as well, because the loop below uses their bindings.
        Bind(*state);
        if (state->blendMode != AnimationBlendMode::Blend) continue;
        sampled += share;
        _pose.Sample(*state->_clip, state->_binding, TimeInClip(*state), share / sampled);
        _pose.Settle();
    }
    for (const auto& [state, share] : shares)
        if (state->blendMode == AnimationBlendMode::Additive)
            _pose.SampleAdded(*state->_clip, state->_binding, TimeInClip(*state), share);
    _pose.Write();
}

}  // namespace Engine
