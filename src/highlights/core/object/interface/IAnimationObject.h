#pragma once

#include <string_view>

#include "framework/Prelude.h"
#include "framework/time/IClock.h"
#include "highlights/core/object/interface/IBaseObject.h"

namespace Tovarin::Qor::Highlights::Core::Object::Interface {

/// An actor that also animates, on a clock, with a speed and named actions.
class IAnimationObject : public virtual IBaseObject {
public:
    virtual const Halvane::Ref<Halvane::IClock>& GetClock() const = 0;
    virtual void SetClock(const Halvane::Ref<Halvane::IClock>& clock) = 0;

    /// Fires the action's trigger, `mirror` set first; an empty action is none.
    virtual void Play(std::string_view action, float offsetTime, bool mirror) = 0;
    virtual void SetSpeed(float newSpeed) = 0;

    /// What the object does each frame.
    virtual void Step() = 0;
};

}  // namespace Tovarin::Qor::Highlights::Core::Object::Interface
