#pragma once

#include "framework/notifications/IFacade.h"

namespace Halvane {

class IController;
class IModel;
class IView;

/// The front of the one model, controller and view. What is registered through one facade is seen through all.
class Facade : public Object, public virtual IFacade {
public:
    static Ref<IFacade> Instance();

    void RegisterProxy(const Ref<IProxy>& proxy) override;
    Ref<IProxy> RetrieveProxy(const std::string& proxyName) const override;
    Ref<IProxy> RemoveProxy(const std::string& proxyName) override;
    bool HasProxy(const std::string& proxyName) const override;

    void RegisterCommand(const std::string& notificationName, const Type& commandType) override;
    void RemoveCommand(const std::string& notificationName) override;
    bool HasCommand(const std::string& notificationName) const override;

    void RegisterMediator(const Ref<IMediator>& mediator) override;
    Ref<IMediator> RetrieveMediator(const std::string& mediatorName) const override;
    void RemoveMediator(const std::string& mediatorName) override;
    bool HasMediator(const std::string& mediatorName) const override;
    void NotifyObservers(const Ref<INotification>& note) override;

    void SendNotification(const std::string& notificationName, const Value& body = {},
                          const Value& target = {}) override;

protected:
    /// The three steps below, in their order. An override of one calls the base before it registers its own.
    virtual void InitializeFacade();
    virtual void InitializeModel();
    virtual void InitializeController();
    virtual void InitializeView();

    void OnConstructed() override { InitializeFacade(); }

    Ref<IModel> _model;
    Ref<IController> _controller;
    Ref<IView> _view;
};

}  // namespace Halvane
