#pragma once

#include "engine/ui/events/EngineEvent.h"
#include "engine/ui/events/IEventReceiver.h"
#include "framework/events/BaseMono.h"

namespace Tovarin::Qor::UI {

/// A target that takes what a `DraggableItem` drops on it. The drop is raised as its event and sent as a notification
/// with the dragged item's `data`. An object carries at most one.
class DroppableItem : public BaseMono, public virtual Engine::IEventReceiver {
public:
    class DragEvent final : public Engine::EngineEvent<> {};

    /// The notification, whose body is the dragged item's `data` and whose target is this.
    struct Events {
        static constexpr char OnDrop[] = "OnDrop";
    };

    bool Takes(Engine::EventKind kind) const override;

    /// Nothing while no item is dragged.
    void OnDrop(Engine::PointerEvent& eventData) override;
    void OnPointerEnter(Engine::PointerEvent& eventData) override;
    void OnPointerExit(Engine::PointerEvent& eventData) override;

    void ListFields(FieldList& fields) override;

    Ref<DragEvent> onDrop = Make<DragEvent>();

    /// Only while an item is dragged.
    Ref<DragEvent> onPointerEnter = Make<DragEvent>();
    Ref<DragEvent> onPointerExit = Make<DragEvent>();

protected:
    void Release() override;
};

}  // namespace Tovarin::Qor::UI
