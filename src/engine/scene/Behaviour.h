#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Engine {

/// A component that can be switched off, and that can work every frame.
///
/// Its callbacks come in this order: `OnCreate`, `OnEnable`, `Start` before its first frame, the per-frame three,
/// `OnDisable`, `OnDestroy`.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

protected:
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}

private:
    friend class FrameLoop;
    friend class ScriptComponent;
    class Roster;

    enum Tick { FixedTick, FrameTick, LateTick, TickCount };
    static constexpr int Unlisted = -1;
    static constexpr int Idle = -2;

    // Override these to work every frame. They are private so that no override calls them: reaching one tells the
    // loop that the component has nothing to do, and it is never asked again.
    virtual void OnFixedStep() { Retire(FixedTick); }
    virtual void OnFrame() { Retire(FrameTick); }
    virtual void OnLateFrame() { Retire(LateTick); }

    static void StartNewcomers();
    static void RunAll(Tick tick);
    static Roster& RosterOf(Tick tick);

    void Reconcile() override;
    void Enlist();
    void Withdraw();
    void Retire(Tick tick);

    /// Per tick, the place in its roster, or `Unlisted`, or `Idle`.
    std::array<int, TickCount> _places{Unlisted, Unlisted, Unlisted};
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _hasStarted = false;
};

}  // namespace Engine
