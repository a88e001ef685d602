/*
 * Keeps track of which behaviours run and calls them tick by tick. `Reconcile` compares the wanted
 * state with the present one and enlists or withdraws. A behaviour that has not started waits
 * among the newcomers until `StartNewcomers` puts it in the rosters, which `RunAll` then walks.
 */
#include "engine/scene/Behaviour.h"

#include <utility>

#include "engine/core/FieldList.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

const Registration<Behaviour> BehaviourRegistration;

struct Newcomers : std::vector<Ref<Behaviour>> {};

}  // namespace

/// The running behaviours that one tick calls, in the order they joined. Leaving makes a gap and joining appends, so a
/// walk sees a snapshot without copying one.
class Behaviour::Roster {
public:
    Roster(Tick tick, void (Behaviour::*callback)()) : _tick(tick), _callback(callback) {}

    void Add(Behaviour& behaviour) {
        // `Idle` is refused as well, so a behaviour that retired from a tick stays out of it when
        // it is enabled again.
        if (behaviour._places[_tick] != Unlisted) return;
        behaviour._places[_tick] = static_cast<int>(_members.size());
        _members.push_back(&behaviour);
    }

    void Remove(Behaviour& behaviour) {
        if (behaviour._places[_tick] < 0) return;
        // The slot is emptied, not erased, because `Run` may be walking by index and the other
        // members' places must hold.
        _members[std::exchange(behaviour._places[_tick], Unlisted)] = nullptr;
        _hasGaps = true;
    }

    void Run() {
        // The count is fixed first, so a behaviour that joins during the walk waits for the next
        // run.
        for (size_t i = 0, count = _members.size(); i < count; ++i)
            if (Behaviour* member = _members[i]) Guarded([&] { (member->*_callback)(); });
        if (std::exchange(_hasGaps, false)) CloseGaps();
    }

private:
    void CloseGaps() {
        std::erase(_members, nullptr);
        // With the gap gone from A, null, C, the place of C goes from 2 to 1.
        for (int place = 0; Behaviour * member : _members) member->_places[_tick] = place++;
    }

    Tick _tick;
    void (Behaviour::*_callback)();
    std::vector<Behaviour*> _members;
    bool _hasGaps = false;
};

void Behaviour::SetEnabled(bool isEnabled) {
    RequireAlive();
    _isEnabled = isEnabled;
    Reconcile();
}

void Behaviour::ListFields(FieldList& fields) {
    fields.Add("enabled", _isEnabled);
}

void Behaviour::OnFieldsChanged() {
    Reconcile();
}

void Behaviour::StartNewcomers() {
    std::vector<Ref<Behaviour>>& newcomers = Lasting<Newcomers>();
    // A `Start` may enable further behaviours. They land in the emptied list, and the loop starts
    // them before it ends.
    while (!newcomers.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(newcomers, {})) {
            // Enabled, disabled and enabled again before its start, a behaviour is listed twice;
            // the flag skips the second entry. One that is disabled now keeps the flag unset and
            // queues again later.
            if (!behaviour->_isRunning || std::exchange(behaviour->_hasStarted, true)) continue;
            behaviour->Enlist();
            Guarded([&] { behaviour->Start(); });
        }
    }
}

void Behaviour::RunAll(Tick tick) {
    RosterOf(tick).Run();
}

Behaviour::Roster& Behaviour::RosterOf(Tick tick) {
    struct Rosters {
        Roster byTick[TickCount]{{FixedTick, &Behaviour::OnFixedStep},
                                 {FrameTick, &Behaviour::OnFrame},
                                 {LateTick, &Behaviour::OnLateFrame}};
    };
    return Lasting<Rosters>().byTick[tick];
}

void Behaviour::Reconcile() {
    Component::Reconcile();
    const bool shouldRun = _isEnabled && _stage == Stage::Created && CanRun();
    // The flag changes before the callbacks, so a nested call made by one of them compares with
    // the new state.
    if (shouldRun == std::exchange(_isRunning, shouldRun)) return;
    shouldRun ? Enlist() : Withdraw();
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Behaviour::Enlist() {
    if (!_hasStarted) return Lasting<Newcomers>().push_back(Share(this));
    for (const Tick tick : {FixedTick, FrameTick, LateTick}) RosterOf(tick).Add(*this);
}

void Behaviour::Withdraw() {
    for (const Tick tick : {FixedTick, FrameTick, LateTick}) RosterOf(tick).Remove(*this);
}

void Behaviour::Retire(Tick tick) {
    RosterOf(tick).Remove(*this);
    // Set after `Remove`, which would leave `Unlisted` here.
    _places[tick] = Idle;
}

}  // namespace Engine
