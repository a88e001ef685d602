/*
 * Plays a state machine of clips on a scene object, with further layers laid over it. Each frame
 * undoes the last limb reaches, takes at most one transition in each machine, moves the times,
 * samples and writes the pose, raises events and applies the reaches again. The machine in use is
 * `_bound`, with its own copy of the parameters; fields are bound on first need, and whatever
 * resets `_pose` must clear the bindings too. `_layerRuns` runs parallel to `_layers`. While a
 * recording is played back, it replaces the machine's work altogether.
 */
#include "engine/animation/controllers/AnimationController.h"

#include <algorithm>
#include <utility>

#include "engine/animation/AnimationRunner.h"
#include "engine/animation/controllers/TwoBoneReach.h"
#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

const Registration<AnimationController> AnimationControllerRegistration;

/// Frame lengths are floats: their sum may fall just short of a time that they fill.
constexpr double Rounding = 1e-6;

bool IsTrigger(const StateMachine::Parameter& parameter) {
    return parameter.kind == StateMachine::Parameter::Kind::Trigger;
}

// A looping clip wraps: time 2.5 in a clip of length 1 is 0.5, and exactly 1 is 0 again. Otherwise
// the time may run past the end, where a curve holds its last value.
float TimeInClip(const AnimationClip& clip, double time) {
    return static_cast<float>(clip.loops && clip.GetLength() > 0 ? std::fmod(time, clip.GetLength()) : time + Rounding);
}

/// How often playback has passed the event by that time.
double CountPasses(const AnimationClip& clip, const AnimationEvent& event, double time) {
    // For a looping clip of length 2 with an event at 0.5, time 4.6 leaves 4.1 since the first
    // pass; 1 + floor(2.05) makes three passes, at 0.5, 2.5 and 4.5.
    const double since = time + Rounding - event.time;
    if (since < 0) return 0;
    return clip.loops && clip.GetLength() > 0 ? 1 + std::floor(since / clip.GetLength()) : 1;
}

constexpr std::string_view BaseLayerName = "Base Layer";
const std::vector<StateMachine::State> NoStates;

// Compares whole path steps: "Arm" covers "Arm" and "Arm/Hand" but not "Armor". An empty top
// covers every path.
bool IsUnder(std::string_view path, std::string_view top) {
    return path.starts_with(top) && (path.size() == top.size() || top.empty() || path[top.size()] == '/');
}

bool IsDue(const StateMachine& machine, std::span<const double> parameters, int state, float progress,
           const StateMachine::Transition& transition) {
    const auto holds = [&](const auto& condition) { return condition.Holds(parameters[condition.parameterIndex]); };
    const auto isTrigger = [&](const auto& condition) {
        return IsTrigger(machine.parameters[condition.parameterIndex]);
    };

    const bool isFromAny = transition.fromIndex == StateMachine::None;
    if (!isFromAny && transition.fromIndex != state) return false;
    // Without conditions, `all_of` holds and the progress alone decides.
    if (progress < transition.exitTime || !std::ranges::all_of(transition.conditions, holds)) return false;
    // A transition from any state may lead back into the current one only if a trigger asks for
    // it. With lasting conditions alone it would restart the state every frame.
    return !isFromAny || transition.toIndex != state || std::ranges::any_of(transition.conditions, isTrigger);
}

/// The first transition that is due, or null; clears the triggers it tests.
const StateMachine::Transition* TakeDue(const StateMachine& machine, std::span<double> parameters, int state,
                                        float progress) {
    // The listed order is the priority. Only the triggers of the chosen transition are used up;
    // the others stay set for a later frame.
    for (const StateMachine::Transition& transition : machine.transitions) {
        if (!IsDue(machine, parameters, state, progress, transition)) continue;
        for (const StateMachine::Condition& condition : transition.conditions)
            if (IsTrigger(machine.parameters[condition.parameterIndex])) parameters[condition.parameterIndex] = 0;
        return &transition;
    }
    return nullptr;
}

// Not wrapped, so two and a half loops give 2.5 and an exit time above 1 waits for later loops. A
// state without a clip, or with one of no length, counts as finished at once.
float Progress(const AnimationClip* clip, double time) {
    return clip && clip->GetLength() > 0 ? static_cast<float>((time + Rounding) / clip->GetLength()) : 1;
}

}  // namespace

void AnimationController::Layer::ListFields(FieldList& fields) {
    fields.Add("name", name).Add("stateMachine", stateMachine).Add("weight", weight).Add("mask", mask);
}

/// Advances the enabled controllers that are not paused once a frame.
class AnimationController::Runner : public AnimationRunner<AnimationController> {
public:
    Runner() : AnimationRunner(&AnimationController::_isListed, Advance) {}

private:
    // A paused controller stays listed but is skipped entirely, so its reaches are neither undone
    // nor applied anew.
    static void Advance(AnimationController& controller) {
        if (!controller._isPaused)
            controller.Advance(controller._isUnscaled ? Time::GetUnscaledDelta() : Time::GetDelta());
    }
};

// Starts over even when the machine is the one already in use: parameters, layers and recording
// are all reset.
void AnimationController::SetStateMachine(Ref<StateMachine> machine) {
    _machine = std::move(machine);
    Rebind();
}

bool AnimationController::HasParameter(std::string_view name) const {
    return _bound && _bound->FindParameter(name) != StateMachine::None;
}

// Reads the base machine only. A parameter that just a layer's machine has gives 0, as an unknown
// name does.
double AnimationController::GetParameter(std::string_view name) const {
    return HasParameter(name) ? _parameters[_bound->FindParameter(name)] : 0;
}

// Every machine holds its own copy, so the value goes to each one that knows the name. A trigger
// used up by one of them stays set in the others. A name that none knows is ignored.
void AnimationController::SetParameter(std::string_view name, double value) {
    RequireAlive();
    const int index = _bound ? _bound->FindParameter(name) : StateMachine::None;
    if (index != StateMachine::None) _parameters[index] = value;
    for (LayerRun& run : _layerRuns) {
        const int layerIndex = run.machine ? run.machine->FindParameter(name) : StateMachine::None;
        if (layerIndex != StateMachine::None) run.parameters[layerIndex] = value;
    }
}

bool AnimationController::HasState(std::string_view name) const {
    return _bound && _bound->FindState(name) != StateMachine::None;
}

int AnimationController::AddLayer(Layer layer) {
    RequireAlive();
    _layers.push_back(std::move(layer));
    RebindLayers();
    return GetLayerCount() - 1;
}

// Index 0 is the base layer, so `_layers[i]` has index i + 1. Among equal names the first wins,
// and the base layer's name before all.
int AnimationController::GetLayerIndex(std::string_view name) const {
    if (name == BaseLayerName) return 0;
    const auto layer = std::ranges::find(_layers, name, &Layer::name);
    return layer == _layers.end() ? -1 : static_cast<int>(layer - _layers.begin()) + 1;
}

// The view points into the stored layer, so it must not be kept across a change of the layers.
std::string_view AnimationController::GetLayerName(int index) const {
    CheckLayer(index);
    return index == 0 ? BaseLayerName : std::string_view(_layers[index - 1].name);
}

float AnimationController::GetLayerWeight(int index) const {
    CheckLayer(index);
    return index == 0 ? 1 : _layers[index - 1].weight;
}

void AnimationController::SetLayerWeight(int index, float weight) {
    CheckLayer(index);
    // The base layer always counts fully, so setting its weight does nothing; nor does a weight
    // that is not finite.
    if (index > 0 && std::isfinite(weight)) _layers[index - 1].weight = std::clamp(weight, 0.0f, 1.0f);
}

std::string_view AnimationController::GetLayerStateName(int index) const {
    CheckLayer(index);
    if (index == 0) return GetStateName();
    const LayerRun& run = _layerRuns.at(static_cast<size_t>(index - 1));
    if (!run.machine || run.state >= std::ssize(run.machine->states)) return {};
    return run.machine->states[run.state].name;
}

// The limb is found upward from its end: the parent is the middle joint and the grandparent the
// upper one. A second call for the same path updates the entry, which keeps the rotations saved
// for undoing its last turn.
void AnimationController::SetReach(std::string_view path, Vector3 goal, float weight) {
    RequireAlive();
    const Ref<SceneObject> end = path.empty() ? nullptr : GetSceneObject().FindChild(path);
    SceneObject* middle = end ? end->GetParent() : nullptr;
    SceneObject* upper = middle ? middle->GetParent() : nullptr;
    if (!upper) throw Error(R"(the animation controller of "{}" has no limb ending at "{}")", GetName(), path);
    const auto same = std::ranges::find(_reaches, path, &Reach::path);
    Reach& reach = same != _reaches.end() ? *same : _reaches.emplace_back(Reach{.path = std::string(path)});
    reach.upper = Share(&upper->GetTransform());
    reach.middle = Share(&middle->GetTransform());
    reach.end = Share(&end->GetTransform());
    reach.goal = goal;
    reach.weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0;
}

void AnimationController::ClearReach(std::string_view path) {
    // Must precede the erasing, since the entry holds the rotations to go back to. The other
    // reaches are undone as well, until the next advance applies them again.
    RestoreReaches();
    std::erase_if(_reaches, [&](const Reach& reach) { return reach.path == path; });
}

std::string_view AnimationController::GetStateName() const {
    return HasStates() ? _bound->states[_playback.state].name : std::string_view();
}

float AnimationController::GetStateProgress() const {
    return Progress(GetClip(_playback), _playback.time);
}

void AnimationController::Play(std::string_view state, float progress, float fade) {
    if (!HasState(state)) throw Error(R"(the animation controller of "{}" has no state "{}")", GetName(), state);
    Enter(_bound->FindState(state), fade);
    const AnimationClip* clip = GetClip(_playback);
    // Entering starts at 0; half of a two-second clip then gives time 1. Clearing `isFresh` makes
    // the events up to that time count as passed.
    if (clip && progress > 0) _playback.time = progress * clip->GetLength(), _playback.isFresh = false;
}

// Parameters and the written pose stay as they are. `Play` does not lift the pause.
void AnimationController::Stop() {
    RequireAlive();
    _playback = Begin(0);
    _fadingOut.reset();
    _isPaused = true;
}

// Shows the current time without moving it. Transitions, layers, reaches and events take no part.
void AnimationController::Evaluate() {
    if (!HasStates()) return;
    BindFields();
    if (_isPlayingBack) return ShowRecording();
    SamplePose();
    _pose.Write();
}

void AnimationController::SetTime(double time) {
    if (!std::isfinite(time)) throw Error("the time of a player is a number, not {}", time);
    _playback.time = std::max(time, 0.0);
    // Events up to the new time count as passed, so the next step raises only those after it.
    _playback.isFresh = false;
}

double AnimationController::GetDuration() const {
    const AnimationClip* clip = GetClip(_playback);
    return clip ? clip->GetLength() : 0;
}

// Restarts everything that depends on the machine. The parameters must be filled before `Begin`,
// which may read one to decide on mirroring. Emptying the layer runs first makes `RebindLayers`
// start each layer anew, and the recording goes because its values were laid out for the old
// pose's channels.
void AnimationController::Rebind() {
    RequireAlive();
    _bound = _machine;
    _parameters.clear();
    if (_bound)
        for (const StateMachine::Parameter& parameter : _bound->parameters) _parameters.push_back(parameter.value);
    _bindings.clear();
    _mirroredBindings.clear();
    _pose = {};
    _playback = Begin(0);
    _fadingOut.reset();
    _layerRuns.clear();
    RebindLayers();
    ClearRecording();
}

void AnimationController::Advance(float seconds) {
    // Undone first, so that a joint no clip moves does not gather one turn on top of another. The
    // reaches come last because writing the pose would overwrite them.
    RestoreReaches();
    AdvanceMachine(seconds);
    ApplyReaches();
}

void AnimationController::AdvanceMachine(float seconds) {
    if (!HasStates()) return;
    BindFields();
    if (_isPlayingBack) return ShowRecording();
    // Comes before the copy below, so that the events compare two times within the same state.
    TakeTransition();

    const Playback before = _playback;
    const float step = seconds * _speed;
    Move(_playback, step);
    if (_fadingOut) Move(*_fadingOut, step);
    // Counts the absolute step, so a fade also ends when playing backward. A fade of 0.25 with
    // steps of 0.1 weighs the new state 0.4, then 0.8, then fully.
    if ((_fadeTime += std::abs(step)) >= _fadeDuration) _fadingOut.reset();

    SamplePose();
    for (size_t i = 0; i < std::min(_layers.size(), _layerRuns.size()); ++i)
        AdvanceLayer(_layerRuns[i], _layers[i], step);
    _pose.Write();
    // Takes the frame's own seconds, so recorded times do not depend on the playing speed.
    if (_isRecording) Record(seconds);
    // Last, because the methods called may change the state or the machine; the frame's pose is
    // finished by then.
    RaiseEvents(before);
}

// Ends a running playback too. A count of 0 or less records nothing.
void AnimationController::StartRecording(int frameCount) {
    RequireAlive();
    ClearRecording();
    _recording.capacity = std::max(frameCount, 0);
    _isRecording = true;
}

void AnimationController::StopRecording() {
    _isRecording = false;
}

// Begins at the last recorded time and stays there; advancing shows the recording but does not
// move its time, so `SetPlaybackTime` has to.
void AnimationController::StartPlayback() {
    RequireAlive();
    _isRecording = false;
    _isPlayingBack = true;
    _playbackTime = GetRecorderStopTime();
    ShowRecording();
}

void AnimationController::StopPlayback() {
    _isPlayingBack = false;
}

float AnimationController::GetRecorderStopTime() const {
    return _recording.times.empty() ? _recording.startTime : _recording.times.back();
}

void AnimationController::SetPlaybackTime(float time) {
    if (std::isnan(time)) return;
    // `std::clamp` needs its lower bound not to exceed the upper, which the inner minimum ensures.
    // It would let NaN through, hence the check above.
    _playbackTime = std::clamp(time, std::min(GetRecorderStartTime(), GetRecorderStopTime()), GetRecorderStopTime());
    if (_isPlayingBack) ShowRecording();
}

void AnimationController::ListFields(FieldList& fields) {
    Behaviour::ListFields(fields);
    fields.Add("stateMachine", _machine).Add("layers", _layers).Add("speed", _speed).Add("unscaled", _isUnscaled);
}

void AnimationController::OnFieldsChanged() {
    // Only another machine restarts playback; changing the speed, say, does not.
    if (_bound != _machine) Rebind();
    RebindLayers();
    Behaviour::OnFieldsChanged();
}

// There is no counterpart in `OnDisable`: the runner drops inactive components after its step. One
// that is enabled again before that is still flagged and is not listed twice.
void AnimationController::OnEnable() {
    Lasting<Runner>().Add(*this);
}

// Returns to the first states and clears pending triggers, so that none fires on the next
// enabling. Other parameters keep their values.
void AnimationController::OnDisable() {
    _playback = Begin(0);
    _fadingOut.reset();
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (IsTrigger(_bound->parameters[i])) _parameters[i] = 0;
    for (LayerRun& run : _layerRuns) {
        run.state = 0, run.time = 0;
        // A layer without a machine has no parameters, so the null machine is not touched.
        for (size_t i = 0; i < run.parameters.size(); ++i)
            if (IsTrigger(run.machine->parameters[i])) run.parameters[i] = 0;
    }
}

void AnimationController::CheckLayer(int index) const {
    if (index < 0 || index >= GetLayerCount())
        throw Error(R"(the animation controller of "{}" has no layer {})", GetName(), index);
}

// `seconds` already includes the controller's speed. A layer switches states at once, without the
// fade that the base machine makes of a transition's duration.
void AnimationController::AdvanceLayer(LayerRun& run, const Layer& layer, float seconds) {
    const std::vector<StateMachine::State>& states = run.machine ? run.machine->states : NoStates;
    if (run.state >= std::ssize(states) || run.bindings.size() != states.size()) return;
    const AnimationClip* clip = Alive(states[run.state].clip) ? states[run.state].clip.get() : nullptr;
    if (const auto* due = TakeDue(*run.machine, run.parameters, run.state, Progress(clip, run.time))) {
        run.state = due->toIndex, run.time = 0;
        clip = Alive(states[run.state].clip) ? states[run.state].clip.get() : nullptr;
    }

    const StateMachine::State& state = states[run.state];
    const double speed = state.speed * (state.speedIndex == StateMachine::None ? 1 : run.parameters[state.speedIndex]);
    const double time = run.time + seconds * speed;
    // Time moves on even at weight 0, so a layer that is faded in later is where it would have
    // been. Playing backward stops at 0.
    if (std::isfinite(time)) run.time = std::max(time, 0.0);
    if (clip && layer.weight > 0)
        _pose.SampleOver(*clip, run.bindings[run.state], TimeInClip(*clip, run.time), layer.weight);
}

void AnimationController::RebindLayers() {
    // A layer whose machine is the same keeps playing; another needs the fields bound anew.
    bool isChanged = _layers.size() != _layerRuns.size();
    std::vector<LayerRun> runs(_layers.size());
    for (size_t i = 0; i < _layers.size(); ++i) {
        LayerRun& run = runs[i];
        const Ref<StateMachine> machine = Alive(_layers[i].stateMachine) ? _layers[i].stateMachine : nullptr;
        // Layers are matched by position, so inserting one in front restarts those whose neighbour
        // had another machine.
        if (i < _layerRuns.size() && _layerRuns[i].machine == machine) {
            run = std::move(_layerRuns[i]);
            continue;
        }
        isChanged = true;
        run.machine = machine;
        if (machine)
            for (const StateMachine::Parameter& parameter : machine->parameters)
                run.parameters.push_back(parameter.value);
    }
    _layerRuns = std::move(runs);
    // With nothing bound yet, `BindFields` will cover the new layers anyway. Otherwise the base
    // bindings must go too, since all share the channels of one pose, and a fade ends because its
    // held pose is lost.
    if (!isChanged || _bindings.empty()) return;
    _bindings.clear();
    _mirroredBindings.clear();
    _pose = {};
    _fadingOut.reset();
}

void AnimationController::RestoreReaches() {
    for (Reach& reach : _reaches) {
        const Ref<Transform> upper = reach.upper.lock(), middle = reach.middle.lock();
        // Clearing the mark first ensures that a turn is undone at most once, even if a joint is
        // gone.
        if (!std::exchange(reach.hasTurned, false) || !Alive(upper) || !Alive(middle)) continue;
        // What moved them since is kept.
        if (upper->GetLocalRotation() == reach.upperTurned) upper->SetLocalRotation(reach.upperBefore);
        if (middle->GetLocalRotation() == reach.middleTurned) middle->SetLocalRotation(reach.middleBefore);
    }
}

// Saves each rotation before and after the turn, so that the undoing can tell its own result from
// a later change by others. Reaches work in listed order, each on what those before it left.
void AnimationController::ApplyReaches() {
    for (Reach& reach : _reaches) {
        const Ref<Transform> upper = reach.upper.lock(), middle = reach.middle.lock(), end = reach.end.lock();
        if (!Alive(upper) || !Alive(middle) || !Alive(end)) continue;
        reach.upperBefore = upper->GetLocalRotation();
        reach.middleBefore = middle->GetLocalRotation();
        ReachTwoBones(*upper, *middle, *end, reach.goal, reach.weight);
        reach.upperTurned = upper->GetLocalRotation();
        reach.middleTurned = middle->GetLocalRotation();
        reach.hasTurned = true;
    }
}

// Null for a machine without states, for the held blend of a cut fade and for a clip that is gone.
const AnimationClip* AnimationController::GetClip(const Playback& playback) const {
    if (!HasStates() || playback.state == StateMachine::None) return nullptr;
    const AnimationClip* clip = _bound->states[playback.state].clip.get();
    return Alive(clip) ? clip : nullptr;
}

// Does not check the index: call it only after `BindFields` and once `GetClip` has given a clip.
const Pose::Binding& AnimationController::GetBinding(const Playback& playback) const {
    return (playback.isMirrored ? _mirroredBindings : _bindings)[playback.state];
}

// Mirroring is settled on entry; changing the parameter later has no effect until a state is
// entered again.
AnimationController::Playback AnimationController::Begin(int state) const {
    if (!HasStates()) return {state};
    const StateMachine::State& entered = _bound->states[state];
    const bool isMirrored =
        entered.mirror || (entered.mirrorIndex != StateMachine::None && _parameters[entered.mirrorIndex] != 0);
    return {.state = state, .isMirrored = isMirrored};
}

void AnimationController::BindFields() {
    // An empty list is the mark for unbound, so `_bound` must have at least one state here.
    if (!_bindings.empty()) return;
    for (const StateMachine::State& state : _bound->states) {
        const bool hasClip = Alive(state.clip);
        // A state without a clip still gets an empty entry, which keeps the lists in step with the
        // state indices.
        _bindings.push_back(hasClip ? _pose.Bind(*state.clip, GetSceneObject()) : Pose::Binding());
        const bool canMirror = hasClip && state.CanMirror();
        _mirroredBindings.push_back(canMirror ? _pose.Bind(*state.clip, GetSceneObject(), true) : Pose::Binding());
    }
    for (size_t i = 0; i < _layerRuns.size(); ++i) {
        LayerRun& run = _layerRuns[i];
        run.bindings.clear();
        if (!run.machine) continue;
        for (const StateMachine::State& state : run.machine->states) {
            Pose::Binding binding = Alive(state.clip) ? _pose.Bind(*state.clip, GetSceneObject()) : Pose::Binding();
            const std::vector<std::string>& mask = _layers[i].mask;
            for (size_t curve = 0; curve < binding.channels.size(); ++curve) {
                const auto isMasked = [&](const std::string& top) {
                    return IsUnder(state.clip->curves[curve].path, top);
                };
                // The channels run parallel to the clip's curves. An empty mask lets all of them
                // through.
                if (!mask.empty() && !std::ranges::any_of(mask, isMasked)) binding.channels[curve] = -1;
            }
            run.bindings.push_back(std::move(binding));
        }
    }
}

void AnimationController::Enter(int state, float fade) {
    // `Play` may come before the first frame, when nothing is bound yet.
    BindFields();

    // A fade that is cut short goes on from the blend it had reached.
    const bool wasFading = _fadingOut.has_value();
    _fadingOut.reset();
    if (fade > 0) {
        _pose.Hold();
        // The state `None` has no clip, so the held blend stays as it is; otherwise the old state
        // plays on while it fades. This must copy `_playback` before it is replaced below.
        _fadingOut = wasFading ? Playback{StateMachine::None} : _playback;
    }
    _fadeTime = 0;
    _fadeDuration = fade;
    _playback = Begin(state);
}

void AnimationController::TakeTransition() {
    if (const auto* due = TakeDue(*_bound, _parameters, _playback.state, GetStateProgress()))
        Enter(due->toIndex, due->duration);
}

void AnimationController::Move(Playback& playback, double seconds) const {
    if (playback.state == StateMachine::None) return;
    const StateMachine::State& state = _bound->states[playback.state];
    const double speed = state.speed * (state.speedIndex == StateMachine::None ? 1 : _parameters[state.speedIndex]);
    const double time = playback.time + seconds * speed;
    // A speed parameter can make the time infinite or NaN; the old time then stays.
    if (std::isfinite(time)) playback.time = std::max(time, 0.0);
    playback.isFresh = false;
}

void AnimationController::SamplePose() {
    if (const AnimationClip* clip = _fadingOut ? GetClip(*_fadingOut) : nullptr)
        _pose.SampleHeld(*clip, GetBinding(*_fadingOut), TimeInClip(*clip, _fadingOut->time));
    if (const AnimationClip* clip = GetClip(_playback)) {
        // A fade lasts only while its time is below its duration, so the weight stays below 1 and
        // the divisor is above 0.
        const float weight = _fadingOut ? _fadeTime / _fadeDuration : 1;
        _pose.Sample(*clip, GetBinding(_playback), TimeInClip(*clip, _playback.time), weight);
    }
}

// An event comes once a step, however many loops that spans. A method that stops or redirects playback ends the rest.
void AnimationController::RaiseEvents(const Playback& before) {
    if (_playback.isFresh) return;
    // Holding the clip keeps `events` valid when a method replaces the machine.
    const Ref<const AnimationClip> clip = Share(GetClip(_playback));
    if (!clip) return;

    // What was still ahead comes first, then what lies beyond the turn of the loop.
    const auto& events = clip->events;
    const auto isBehind = [&](const AnimationEvent& event) { return event.time <= TimeInClip(*clip, before.time); };
    // The events are sorted, so the number behind is the index of the first one ahead. In a loop
    // of length 1 with events at 0.1 and 0.9, a step from 0.8 to 1.2 starts at index 1 and raises
    // 0.9, then 0.1.
    const size_t first = before.isFresh ? 0 : std::ranges::count_if(events, isBehind);
    for (size_t i = 0; i < events.size(); ++i) {
        if (IsEnding() || _playback.isFresh || _playback.state != before.state) return;
        const AnimationEvent& event = events[(first + i) % events.size()];
        // A fresh playback has passed nothing, so events at time 0 are raised on its first step.
        // Playing backward lowers the count and raises none.
        const double passed = before.isFresh ? 0 : CountPasses(*clip, event, before.time);
        if (CountPasses(*clip, event, _playback.time) <= passed) continue;
        Guarded([&] {
            if (GetSceneObject().CallMethod(event.method, event.argument)) return;
            Log::Warning(fmt::format(R"(nothing on "{}" has the method "{}")", GetName(), event.method));
        });
    }
}

void AnimationController::Record(float seconds) {
    _recording.elapsed += seconds;
    // When full, later frames are dropped and the earliest are kept.
    if (std::ssize(_recording.times) >= _recording.capacity) return;
    const size_t width = _pose.GetChannelCount();
    // Reserved in one go, so that recording does not reallocate from frame to frame.
    if (_recording.values.capacity() < width * _recording.capacity)
        _recording.values.reserve(width * _recording.capacity);
    _recording.times.push_back(_recording.startTime + _recording.elapsed);
    _pose.Capture(_recording.values);
}

// Between two frames the pose is blended, so that a playback time need not fall on a frame.
void AnimationController::ShowRecording() {
    const std::vector<float>& times = _recording.times;
    const size_t width = _pose.GetChannelCount();
    // Layers may have been bound anew since the recording; values that no longer fit the channel
    // count are not shown.
    if (times.empty() || _recording.values.size() != times.size() * width) return;
    const size_t next = std::ranges::upper_bound(times, _playbackTime) - times.begin();
    // Before the first or after the last frame both indices meet and the share is 0. With times
    // 0.1, 0.2 and 0.3, time 0.25 blends frames 1 and 2 by half.
    const size_t from = next == 0 ? 0 : next - 1, to = std::min(next, times.size() - 1);
    const float share = from == to ? 0 : InverseLerp(times[from], times[to], _playbackTime);
    const std::span<const Vector4> values = _recording.values;
    _pose.SampleCaptured(values.subspan(from * width, width), values.subspan(to * width, width), share);
    _pose.Write();
}

// Clearing the vectors keeps their memory for the next recording.
void AnimationController::ClearRecording() {
    _isRecording = _isPlayingBack = false;
    _recording.elapsed = 0;
    _recording.times.clear();
    _recording.values.clear();
    _playbackTime = _recording.startTime;
}

}  // namespace Engine
