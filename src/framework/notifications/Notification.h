/*
 * Defines the message that travels through the framework and the interface of whatever receives
 * it. A note is passed on by `Ref`, not copied, so what one handler changes with `SetBody` or
 * `SetTarget` the next one sees.
 */
#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Halvane {

class INotification {
public:
    virtual ~INotification() = default;

    // The name picks the receivers and, unlike the body and the target, has no setter.
    virtual const std::string& GetName() const = 0;
    virtual const Value& GetBody() const = 0;
    virtual void SetBody(Value body) = 0;
    virtual const Value& GetTarget() const = 0;
    virtual void SetTarget(Value target) = 0;
    virtual std::string ToString() const = 0;
};

// A virtual base of the controller, mediator and observer interfaces, so a class that combines
// them is still one handler, with one address to compare.
class INotioficationHandler {
public:
    virtual ~INotioficationHandler() = default;

    virtual void HandleNotification(const Ref<INotification>& notification) = 0;
};

/// A named message for the command and the mediators that are registered for its name.
class Notification : public Object, public virtual INotification {
public:
    explicit Notification(std::string name, Value body = {}, Value target = {})
        : _name(std::move(name)), _body(std::move(body)), _target(std::move(target)) {}

    const std::string& GetName() const override { return _name; }
    const Value& GetBody() const override { return _body; }
    void SetBody(Value body) override { _body = std::move(body); }
    const Value& GetTarget() const override { return _target; }
    void SetTarget(Value target) override { _target = std::move(target); }
    std::string ToString() const override;

private:
    std::string _name;
    Value _body;
    Value _target;
};

}  // namespace Halvane
