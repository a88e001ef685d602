/*
 * Turns playback time into an actor's position, speed and action on its blackboard. OnFrame
 * advances nowTime by the clock's delta and calls Execute; a caller may instead set the time with
 * SetNowTime and call Execute itself. Execute picks the route sample, then runs StepPosition,
 * StepParameters and StepSpeed in that order: the first chooses _nextRoute, which the second reads
 * for waypoints, and may stop playback, which the third turns into zero speed. Init has to come
 * before this, as it supplies the blackboard without which Execute does nothing.
 */
#include "highlights/waypoint/WaypointTracker.h"

#include <cmath>

#include "engine/scene/FrameLoop.h"
#include "engine/text/Strings.h"
#include "framework/data/Data.h"
#include "framework/events/Event.h"
#include "framework/time/PlayingClock.h"
#include "highlights/core/ai/AiTarget.h"
#include "highlights/core/const/ConstString.h"
#include "highlights/waypoint/WaypointCircuit.h"
#include "highlights/waypoint/WaypointItem.h"
#include "highlights/waypoint/WaypointRoot.h"
#include "highlights/waypoint/WaypointRoute.h"

namespace Tovarin::Qor::Highlights::Waypoint {
namespace {

const Registration<WaypointTracker> WaypointTrackerRegistration;
using Core::Const::ConstString;

struct MirrorFlags {
    bool horizontally = false;
    bool vertically = false;
};

MirrorFlags GetMirror() {
    const Ref<WaypointRoot> root = WaypointRoot::GetInstance();
    return root ? MirrorFlags{root->mirrorHorizontally, root->mirrorVertically} : MirrorFlags{};
}

bool IsPreview() {
    return !Engine::FrameLoop::IsPlaying();
}

}  // namespace

const Ref<IClock>& WaypointTracker::GetClock() {
    if (!_clock) _clock = PlayingClock::Instance();
    return _clock;
}

void WaypointTracker::SetClock(const Ref<IClock>& clock) {
    _clock = clock;
    // Init creates the blackboard, so it must have run before this unless one was assigned.
    Require(aiTarget, "the tracker's blackboard").SetClock(clock);
}

void WaypointTracker::SetCircuit(const Ref<WaypointCircuit>& circuit) {
    _circuit = circuit;
    if (!circuit) return;
    _countPoints = static_cast<int>(circuit->GetWaypoints().size());
    SetStartTime(GetClock()->GetTime());
}

void WaypointTracker::Init() {
    // A negative start time means not started, and makes Execute return at once.
    _startTime = -1;
    _lastPointIndex = -1;
    // An existing blackboard is kept: SendTargetMessage hands it over only once, so its receivers
    // would not hear of a new one.
    if (!aiTarget) aiTarget = Make<Core::Ai::AiTarget>();
    _isFirstRoute = true;
}

void WaypointTracker::SetStartTime(double time) {
    // Both times are set together, so the passed time begins at 0 whatever the clock shows.
    _startTime = nowTime = time;
    isPlaying = true;
    _isFirstEventDispatched = _isSecondEventDispatched = _isCompleteEventDispatched = false;
    // A new playback owes every waypoint, also the one the last playback stopped on.
    _lastPointIndex = -1;
    Raise(Events::OnStart);
}

void WaypointTracker::SetNowTime(double time) {
    _lastOffsetTime = _offsetTime;
    _offsetTime = static_cast<float>(time - nowTime);
    nowTime = time;
}

void WaypointTracker::Stop() {
    isPlaying = false;
    if (HasCircuit()) _routeIndex = std::max(0, static_cast<int>(_circuit->GetRoutes().size()) - 1);
    Raise(Events::OnComplete);
}

void WaypointTracker::Execute() {
    if (_startTime < 0 || !HasCircuit() || !aiTarget) return;
    _passedTime = static_cast<float>(nowTime - _startTime);
    if (_circuit->closedLoop) {
        const float loop = _circuit->GetRouteEnterTime(-1);
        // Keeps the fraction of the current round: with a loop of 10 s, 23 s passed becomes 10 *
        // (2.3 - 2) = 3 s. The check above avoids dividing by zero when there are no samples.
        if (loop > 0) _passedTime = loop * (_passedTime / loop - std::trunc(_passedTime / loop));
    }

    // Before the first sample this is -1. GetRouteByIndex clamps that to sample 0 and StepPosition
    // heads for 0 too, so the actor stands still there.
    _routeIndex = _circuit->FindRouteIndexByTime(_passedTime);
    _route = _circuit->GetRouteByIndex(_routeIndex);
    if (!_route) return;
    _pointItem = _circuit->GetWaypointItem(_route->pointIndex);
    if (!_pointItem) return;
    _position = _route->position;

    StepPosition();
    StepParameters();
    // Mirroring comes before StepSpeed because _lastPosition is stored mirrored; otherwise the
    // measured distance would span two different spaces.
    const MirrorFlags mirror = GetMirror();
    if (mirror.horizontally) _position.x = -_position.x;
    if (mirror.vertically) _position.z = -_position.z;
    StepSpeed();
    aiTarget->SetPosition(_position);
    _lastPosition = _position;
}

std::string WaypointTracker::FixActionNameMirror(std::string_view action) {
    const MirrorFlags mirror = GetMirror();
    // Both flags together amount to a half turn, which leaves left and right as they were.
    if (mirror.horizontally == mirror.vertically) return std::string(action);
    if (action.find("Left") != std::string_view::npos) return Engine::Replace(action, "Left", "Right");
    return Engine::Replace(action, "Right", "Left");
}

bool WaypointTracker::FixActionMirror(bool mirror) {
    const MirrorFlags flags = GetMirror();
    // Each set flag inverts the value: true becomes false under one flag and is true again under
    // both.
    return (mirror != flags.horizontally) != flags.vertically;
}

void WaypointTracker::SendTargetMessage() {
    // Without a circuit the message stays unsent, and OnFrame tries again on its next call.
    if (_hasMessageSent || !HasCircuit()) return;
    _hasMessageSent = true;
    GetSceneObject().CallMethod(ConstString::SetTarget, Value(aiTarget));
}

void WaypointTracker::Reset() {
    Init();
    SendTargetMessage();
}

void WaypointTracker::Start() {
    BaseMono::Start();
    Init();
    SetStartTime(0);
}

void WaypointTracker::OnDestroy() {
    BaseMono::OnDestroy();
    _circuit = nullptr;
    _route = _nextRoute = nullptr;
    _pointItem = nullptr;
}

void WaypointTracker::OnFrame() {
    if (!isPlaying) return;
    // Without a circuit it starts over, and its clock still runs on; there is nothing to evaluate or hand over.
    if (!HasCircuit()) {
        Init();
        SetStartTime(0);
    }
    const double before = nowTime;
    _lastOffsetTime = _offsetTime;
    nowTime = before + GetClock()->GetDeltaTime();
    _offsetTime = static_cast<float>(nowTime - before);
    Execute();
    SendTargetMessage();
}

bool WaypointTracker::HasCircuit() const {
    return Alive(_circuit);
}

void WaypointTracker::StepPosition() {
    int next = _routeIndex + 1;
    if (next >= static_cast<int>(_circuit->GetRoutes().size())) {
        // _nextRoute keeps its former value here, so StepParameters can still apply the final
        // waypoint in this same pass.
        Stop();
        return;
    }
    // The first evaluation after Init heads for sample 0, so that StepParameters meets its
    // waypoint. As enter times ascend, the span is then not positive, progress is 0 and the actor
    // stays on the current sample.
    if (!IsPreview() && _isFirstRoute) {
        _isFirstRoute = false;
        next = 0;
    }
    _nextRoute = _circuit->GetRouteByIndex(next);
    if (!_nextRoute) return;
    const float span = _nextRoute->enterTime - _route->enterTime;
    // Between samples at 2 s and 4 s, a passed time of 2.5 s gives 0.25. Samples sharing one time
    // would divide by zero, hence the 0.
    const float progress = span > 0 ? (_passedTime - _route->enterTime) / span : 0;
    _position = Engine::Lerp(_position, _nextRoute->position, progress);
}

void WaypointTracker::StepParameters() {
    if (IsPreview() || !_nextRoute) return;
    const int pointIndex = _nextRoute->pointIndex;
    // Many samples can share a waypoint, which is applied once. From last 1 to next 4 the loop
    // below tries 2, 3 and 4, stopping at the first not yet due; from last 4 to next 0 it tries
    // only 0.
    if (pointIndex == _lastPointIndex) return;

    // A long frame may carry the actor past waypoints whose samples it never headed for: those are applied too, in
    // order, so that no event or action is lost. A wrap of a closed loop starts afresh.
    for (int passed = pointIndex > _lastPointIndex ? _lastPointIndex + 1 : pointIndex; passed <= pointIndex; ++passed)
        if (!ApplyWaypoint(passed)) return;
}

bool WaypointTracker::ApplyWaypoint(int pointIndex) {
    const Ref<WaypointItem> item = _circuit->GetWaypointItem(pointIndex);
    // The latest time step is added as a look-ahead: with steps of 0.1 s, a waypoint at 2 s is due
    // from about 1.9 s. When it is not due, _lastPointIndex stays put, so a later evaluation tries
    // again.
    if (!item || _offsetTime + _passedTime < item->enterTime) return false;

    // A waypoint raises at most one of these three events, and each goes out once per playback,
    // until SetStartTime clears the flags. With 6 waypoints, index 4 already counts as completing.
    if (!_isFirstEventDispatched && item->action == Events::OnFirstEvent) {
        _isFirstEventDispatched = true;
        Raise(Events::OnFirstEvent);
    } else if (!_isSecondEventDispatched && item->action == Events::OnSecondEvent) {
        _isSecondEventDispatched = true;
        Raise(Events::OnSecondEvent);
    } else if (!_isCompleteEventDispatched &&
               (pointIndex >= _countPoints - 2 || item->action == Events::OnCompleteEvent)) {
        _isCompleteEventDispatched = true;
        Raise(Events::OnCompleteEvent);
    }
    if (item->turningPoint) Raise(Events::OnTurningPointEvent, Data::Of({{"speed", item->distance / item->duration}}));

    _lastPointIndex = pointIndex;
    aiTarget->SetString(ConstString::Action, FixActionNameMirror(item->action));
    aiTarget->SetBool(ConstString::ActionMirror, FixActionMirror(item->actionMirror));
    // How far into the action the actor is, with the same look-ahead: 2.3 s passed, a step of 0.1
    // s and an enter time of 2 s give 0.4 s.
    aiTarget->SetFloat(ConstString::ActionDeltaTime, std::max(0.0f, _passedTime + _offsetTime - item->enterTime));
    return true;
}

void WaypointTracker::StepSpeed() {
    if (!isPlaying) {
        _speed = 0;
    } else {
        const float distance = glm::length(_position - _lastPosition);
        _deltaTime = IsPreview() ? std::abs(_offsetTime - _lastOffsetTime) : GetClock()->GetDeltaTime();
        // Covering 0.5 units in 0.1 s gives 5, or -5 when walking backwards. A zero delta keeps
        // the previous speed.
        if (_deltaTime != 0) _speed = _pointItem->backward ? -distance / _deltaTime : distance / _deltaTime;
    }
    aiTarget->SetFloat(ConstString::Speed, _speed);
}

void WaypointTracker::Raise(const char* eventType, const Value& params) {
    DispatchEvent(Make<Event>(eventType, params, Share(this)));
}

}  // namespace Tovarin::Qor::Highlights::Waypoint
