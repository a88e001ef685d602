#pragma once

#include "engine/core/List.h"
#include "engine/scene/ScriptComponent.h"
#include "engine/ui/events/EngineEvent.h"
#include "engine/ui/events/IEventReceiver.h"

namespace Engine {

/// Hands the event system's events to listeners. It takes the kinds that it has entries for, and lets the others pass.
class EventTrigger final : public ScriptComponent, public virtual IEventReceiver {
public:
    using Event = EngineEvent<Ref<EventData>>;

    class Entry : public Object {
    public:
        explicit Entry(EventKind kind = EventKind::PointerClick) : kind(kind) {}

        void ListFields(FieldList& fields);

        EventKind kind;
        const Ref<Event> event = Make<Event>();
    };

    /// Appends an entry that holds this listener alone.
    void Add(EventKind kind, const Event::Listener& listener);

    bool Takes(EventKind kind) const override;

    /// Raises every entry of that kind, in order.
    void Receive(EventKind kind, EventData& event) override;

    void ListFields(FieldList& fields) override;

    const Ref<List<Ref<Entry>>> entries = Make<List<Ref<Entry>>>();

private:
    std::vector<Ref<Entry>> EntriesOf(EventKind kind) const;

    void Release() override;
};

}  // namespace Engine
