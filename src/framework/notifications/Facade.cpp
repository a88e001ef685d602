/*
 * Forwards each call to the model, the controller or the view, and keeps no registrations of its
 * own. Commands and mediators meet in the view: registering a command makes the controller an
 * observer there, so a note from `SendNotification` reaches both by the same path. The three
 * references must be set by `InitializeFacade` before a call is forwarded.
 */
#include "framework/notifications/Facade.h"

#include "framework/notifications/Controller.h"
#include "framework/notifications/Model.h"
#include "framework/notifications/View.h"

namespace Halvane {

Ref<IFacade> Facade::Instance() {
    return Singleton<Facade>::Instance();
}

void Facade::RegisterProxy(const Ref<IProxy>& proxy) {
    _model->RegisterProxy(proxy);
}

Ref<IProxy> Facade::RetrieveProxy(const std::string& proxyName) const {
    return _model->RetrieveProxy(proxyName);
}

Ref<IProxy> Facade::RemoveProxy(const std::string& proxyName) {
    return _model->RemoveProxy(proxyName);
}

bool Facade::HasProxy(const std::string& proxyName) const {
    return _model->HasProxy(proxyName);
}

void Facade::RegisterCommand(const std::string& notificationName, const Type& commandType) {
    _controller->RegisterCommand(notificationName, commandType);
}

void Facade::RemoveCommand(const std::string& notificationName) {
    _controller->RemoveCommand(notificationName);
}

bool Facade::HasCommand(const std::string& notificationName) const {
    return _controller->HasCommand(notificationName);
}

void Facade::RegisterMediator(const Ref<IMediator>& mediator) {
    _view->RegisterMediator(mediator);
}

Ref<IMediator> Facade::RetrieveMediator(const std::string& mediatorName) const {
    return _view->RetrieveMediator(mediatorName);
}

void Facade::RemoveMediator(const std::string& mediatorName) {
    _view->RemoveMediator(mediatorName);
}

bool Facade::HasMediator(const std::string& mediatorName) const {
    return _view->HasMediator(mediatorName);
}

void Facade::NotifyObservers(const Ref<INotification>& note) {
    _view->NotifyObservers(note);
}

// Goes through the virtual `NotifyObservers`, so an override of that also sees what is sent here.
void Facade::SendNotification(const std::string& notificationName, const Value& body, const Value& target) {
    NotifyObservers(Make<Notification>(notificationName, body, target));
}

void Facade::InitializeFacade() {
    InitializeModel();
    InitializeController();
    InitializeView();
}

void Facade::InitializeModel() {
    // Keeps a model that is already in place; the same test guards the controller and the view.
    if (!_model) _model = Model::Instance();
}

void Facade::InitializeController() {
    // The controller fetches `View::Instance()` itself, so this step already needs the view's
    // singleton.
    if (!_controller) _controller = Controller::Instance();
}

void Facade::InitializeView() {
    if (!_view) _view = View::Instance();
}

}  // namespace Halvane
