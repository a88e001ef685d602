#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Halvane {

class IEvent {
public:
    virtual ~IEvent() = default;

    /// Not `GetType`, which every object has for its class.
    virtual const std::string& GetEventType() const = 0;
    virtual const Value& GetParams() const = 0;
    virtual const Value& GetTarget() const = 0;
};

/// Something that happened to one object, for the listeners of that object.
class Event : public Object, public virtual IEvent {
public:
    explicit Event(std::string eventType, Value eventParams = {}, Value eventTarget = {})
        : _type(std::move(eventType)), _params(std::move(eventParams)), _target(std::move(eventTarget)) {}

    const std::string& GetEventType() const override { return _type; }
    const Value& GetParams() const override { return _params; }
    const Value& GetTarget() const override { return _target; }

private:
    std::string _type;
    Value _params;
    Value _target;
};

}  // namespace Halvane
