/*
 * Stores listeners by object and method name, and calls them with their own argument or the
 * event's.
 */
#include "engine/ui/events/EngineEvent.h"

#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void EngineEventBase::StoredListener::Call(const Value& argument) const {
    if (target && target->IsDestroyed()) return;
    // Text comes before a number, and NaN means that no number is set, so 0 is still passed on.
    const Value given = !text.empty() ? Value(text) : !std::isnan(number) ? Value(number) : argument;
    // A missing method is an error only while the target is active in the hierarchy.
    if (!Require(target, "the target of a stored listener").CallMethod(method, given) && target->IsActiveInHierarchy())
        throw Error("{} has no method \"{}\" for a stored listener", target->GetPath(), method);
}

void EngineEventBase::StoredListener::ListFields(FieldList& fields) {
    fields.Add("target", target).Add("method", method).Add("text", text).Add("number", number);
}

void EngineEventBase::ListFields(FieldList& fields) {
    fields.Add("listeners", _stored);
}

void EngineEventBase::CallStored(const Value& argument) const {
    // The copy lets a listener change the stored list during the calls.
    for (const StoredListener& listener : std::vector(_stored)) Guarded([&] { listener.Call(argument); });
}

}  // namespace Engine
