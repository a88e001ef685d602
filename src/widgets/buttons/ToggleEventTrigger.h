#pragma once

#include "engine/ui/events/EngineEvent.h"
#include "framework/events/BaseMono.h"

namespace Engine {
class Toggle;
}

namespace Halvane {
class ViewComponent;
}

namespace Tovarin::Qor::UI {

/// Turns the state of the toggle on its object into two events. It polls the toggle, and announces its state when that
/// has changed since the last announcement, and once more after every enable.
class ToggleEventTrigger : public BaseMono {
public:
    class ToggleEvent final : public Engine::EngineEvent<> {};

    /// For a template to store as a listener.
    void PlaySound(const std::string& soundName);

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

    Ref<ToggleEvent> onChecked = Make<ToggleEvent>();
    Ref<ToggleEvent> onUnchecked = Make<ToggleEvent>();

    /// Seconds between two looks at the toggle.
    float checkInterval = 0.1f;

protected:
    std::vector<const Type*> GetRequiredComponents() const override;
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Release() override;

private:
    void OnUpdate();
    void OnCheckEvent(bool isOn);
    Action Poll() { return {this, &ToggleEventTrigger::OnUpdate}; }

    Ref<Engine::Toggle> _toggle;
    Ref<ViewComponent> _viewComponent;
    bool _lastValue = false;
};

}  // namespace Tovarin::Qor::UI
