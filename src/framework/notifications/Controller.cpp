/*
 * Maps notification names to command types and keeps one observer in the view for each mapped
 * name, through which notes come back to `HandleNotification`.
 */
#include "framework/notifications/Controller.h"

#include "framework/notifications/ICommand.h"
#include "framework/notifications/View.h"

namespace Halvane {

void Controller::HandleNotification(const Ref<INotification>& note) {
    // The lock is released inside `FindCommand`, so a running command may register or remove
    // commands.
    if (const Type* commandType = FindCommand(Require(note, "the notification").GetName()))
        CreateCommand(*commandType)->Execute(note);
}

void Controller::RegisterCommand(const std::string& notificationName, const Type& commandType) {
    const std::scoped_lock lock(_mutex);
    // A second observer would run the command twice per note, so a later registration only
    // replaces the type.
    if (!_commandMap.Contains(notificationName)) _view->RegisterObserver(notificationName, Make<Observer>(Share(this)));
    _commandMap.Set(notificationName, &commandType);
}

void Controller::RemoveCommand(const std::string& notificationName) {
    const std::scoped_lock lock(_mutex);
    if (_commandMap.Remove(notificationName)) _view->RemoveObserver(notificationName, this);
}

bool Controller::HasCommand(const std::string& notificationName) const {
    return FindCommand(notificationName) != nullptr;
}

void Controller::InitializeController() {
    _view = View::Instance();
}

const Type* Controller::FindCommand(const std::string& notificationName) const {
    const std::scoped_lock lock(_mutex);
    return _commandMap.Get(notificationName);
}

}  // namespace Halvane
