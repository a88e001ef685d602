/*
 * Keeps a list of entries, each a kind with its own event, and raises the ones whose kind matches
 * what comes in, so the trigger takes a kind just as long as it has an entry for it.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/core/FieldList.h"

namespace Engine {
namespace {

const Registration<EventTrigger> EventTriggerRegistration;

}  // namespace

void EventTrigger::Entry::ListFields(FieldList& fields) {
    fields.Add("kind", kind);
    event->ListFields(fields);
}

void EventTrigger::Add(EventKind kind, const Event::Listener& listener) {
    RequireAlive();
    entries->emplace_back(Make<Entry>(kind))->event->AddListener(listener);
}

bool EventTrigger::Takes(EventKind kind) const {
    return !EntriesOf(kind).empty();
}

void EventTrigger::Receive(EventKind kind, EventData& event) {
    for (const Ref<Entry>& entry : EntriesOf(kind)) entry->event->Raise(Share(&event));
}

void EventTrigger::ListFields(FieldList& fields) {
    ScriptComponent::ListFields(fields);
    fields.Add<std::vector<Ref<Entry>>>("entries", *entries);
}

// Builds a new list, so a listener may add or clear entries while `Receive` is still looping. Null
// entries in the list are skipped.
std::vector<Ref<EventTrigger::Entry>> EventTrigger::EntriesOf(EventKind kind) const {
    std::vector<Ref<Entry>> found;
    for (const Ref<Entry>& entry : *entries)
        if (entry && entry->kind == kind) found.push_back(entry);
    return found;
}

void EventTrigger::Release() {
    entries->clear();
    ScriptComponent::Release();
}

}  // namespace Engine
