#pragma once

#include "framework/notifications/Notifier.h"

namespace Halvane {

class IMediator : public virtual INotioficationHandler {
public:
    virtual const std::string& GetMediatorName() const = 0;

    /// The names it wants to hear. Asked when it is registered, and again when it is removed.
    virtual std::vector<std::string> ListNotifications() = 0;
    virtual void OnRegister() = 0;
    virtual void OnRemove() = 0;
};

/// The base of what listens to notifications, such as every panel.
class Mediator : public Notifier, public virtual IMediator {
public:
    static constexpr char Name[] = "Mediator";

    explicit Mediator(std::string mediatorName = {})
        : _mediatorName(mediatorName.empty() ? Name : std::move(mediatorName)) {}

    const std::string& GetMediatorName() const override { return _mediatorName; }
    std::vector<std::string> ListNotifications() override { return {}; }
    void HandleNotification(const Ref<INotification>&) override {}
    void OnRegister() override {}
    void OnRemove() override {}

protected:
    std::string _mediatorName;
};

/// The events that a view mediator raises on itself.
struct MediatorEvent {
    static constexpr char OnInit[] = "OnInit";
    static constexpr char OnDisable[] = "OnDisable";
    static constexpr char OnDestroy[] = "OnDestroy";
    static constexpr char OnStateChangeStart[] = "OnStateChangeStart";
    static constexpr char OnStateChangeComplete[] = "OnStateChangeComplete";
};

}  // namespace Halvane
