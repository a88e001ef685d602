#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EngineEvent.h"

namespace Engine {

/// A control that announces a primary click or a submit.
class Button final : public Selectable {
public:
    bool Takes(EventKind kind) const override;
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData& event) override;
    void ListFields(FieldList& fields) override;

    const Ref<EngineEvent<>> onClick = Make<EngineEvent<>>();

private:
    void Release() override;
};

}  // namespace Engine
