#pragma once

#include <string>

#include "framework/events/BaseMono.h"
#include "framework/time/IClock.h"

namespace Tovarin::Qor::Highlights::Core::Ai {
class AiTarget;
}

namespace Tovarin::Qor::Highlights::Waypoint {

class WaypointCircuit;
class WaypointItem;
class WaypointRoute;

/// Plays one circuit back on a clock for one actor: each frame it finds the route sample for the time, interpolates,
/// mirrors as the route root says, measures the speed and writes the actor's blackboard. Reaching waypoints raises the
/// events below on the tracker.
class WaypointTracker : public BaseMono {
public:
    class Events {
    public:
        static constexpr char OnStart[] = "OnStart";
        static constexpr char OnFirstEvent[] = "FirstEvent";
        static constexpr char OnSecondEvent[] = "SecondEvent";
        static constexpr char OnCompleteEvent[] = "CompleteEvent";
        /// With a record whose "speed" is the waypoint's distance over its duration.
        static constexpr char OnTurningPointEvent[] = "TurningPointEvent";
        static constexpr char OnComplete[] = "OnComplete";
    };

    /// The assigned clock; without one, the game's, which is then kept.
    const Ref<IClock>& GetClock();
    /// Also the blackboard's, which must exist.
    void SetClock(const Ref<IClock>& clock);

    double GetNowTime() const { return nowTime; }
    bool IsPlaying() const { return isPlaying; }

    const Ref<WaypointCircuit>& GetCircuit() const { return _circuit; }
    /// Starts it at the clock's time, when there is one.
    void SetCircuit(const Ref<WaypointCircuit>& circuit);

    void Init();
    void SetStartTime(double time);
    void SetNowTime(double time);
    /// Ends playback on the last sample and raises "OnComplete".
    void Stop();
    /// One evaluation at `nowTime`.
    void Execute();

    const Ref<WaypointRoute>& GetCurrentRoute() const { return _route; }
    const Ref<WaypointRoute>& GetNextRoute() const { return _nextRoute; }

    /// "Left" and "Right" swapped when exactly one of the route root's mirror flags is set.
    static std::string FixActionNameMirror(std::string_view action);
    static bool FixActionMirror(bool mirror);

    /// Hands the blackboard to the controllers on its object, once in the tracker's life.
    void SendTargetMessage();
    /// What the authoring tool does on reset.
    void Reset();

    Ref<Core::Ai::AiTarget> aiTarget;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFrame() override;

    bool HasCircuit() const;
    void StepPosition();
    void StepParameters();

    /// Applies the waypoint if it is due, and says whether it was.
    bool ApplyWaypoint(int pointIndex);
    void StepSpeed();
    void Raise(const char* eventType, const Value& params = {});

    double _startTime = -1;
    double nowTime = 0;
    Ref<IClock> _clock;
    float _offsetTime = 0;
    float _lastOffsetTime = 0;
    float _passedTime = 0;
    float _deltaTime = 0;
    float _speed = 0;
    bool isPlaying = false;
    Ref<WaypointCircuit> _circuit;
    int _lastPointIndex = -1;
    bool _hasMessageSent = false;
    bool _isFirstRoute = false;
    Vector3 _lastPosition;
    Vector3 _position;
    int _countPoints = 0;
    int _routeIndex = 0;
    Ref<WaypointRoute> _route;
    Ref<WaypointRoute> _nextRoute;
    Ref<WaypointItem> _pointItem;
    bool _isFirstEventDispatched = false;
    bool _isSecondEventDispatched = false;
    bool _isCompleteEventDispatched = false;
};

}  // namespace Tovarin::Qor::Highlights::Waypoint
