#pragma once

#include "framework/notifications/Notification.h"

namespace Halvane {

/// Handles one notification and is then dropped. A command class needs a `Registration`, as it is made by its type.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Execute(const Ref<INotification>& notification) = 0;
};

inline Ref<ICommand> CreateCommand(const Type& commandType) {
    Ref<ICommand> command = As<ICommand>(commandType.Create());
    if (!command) throw Error("{} is not a command", commandType.GetName());
    return command;
}

}  // namespace Halvane
