#pragma once

#include "engine/core/Object.h"

namespace Tovarin::Qor::UI {

/// Raises a control's event if it has one. The event is held by a copy, since a listener may replace the field that
/// holds it.
template <class Event>
void RaiseEvent(Engine::Ref<Event> event) {  // NOLINT(performance-unnecessary-value-param): the copy is meant
    if (event) event->Raise();
}

}  // namespace Tovarin::Qor::UI
