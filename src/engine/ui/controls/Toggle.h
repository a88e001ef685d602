#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/events/EngineEvent.h"

namespace Engine {

/// A control that a click or a submit switches on and off.
class Toggle final : public Selectable {
public:
    bool IsOn() const { return _isOn; }

    /// In a group the others go off first, and the last one that is on may have to stay on.
    void SetOn(bool isOn);

    /// It is a member while it is active and enabled.
    const Ref<ToggleGroup>& GetGroup() const { return _group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    /// The graphic that shows only while it is on.
    const Ref<Graphic>& GetMark() const { return _mark; }
    void SetMark(const Ref<Graphic>& mark);

    bool Takes(EventKind kind) const override;
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData& event) override;
    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    const Ref<EngineEvent<bool>> onValueChanged = Make<EngineEvent<bool>>();

    /// Seconds in which the mark appears and goes.
    float markFadeDuration = 0.1f;

private:
    friend ToggleGroup;

    void OnEnable() override;
    void OnDisable() override;
    void Release() override;

    /// Whatever the group allows.
    void Switch(bool isOn);
    void ShowMark(float duration);
    void UpdateMembership();

    /// The group whose rules apply now, or null.
    ToggleGroup* GetRulingGroup() const;

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _mark;
    Weak<ToggleGroup> _joined;
};

}  // namespace Engine
