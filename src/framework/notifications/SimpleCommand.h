#pragma once

#include "framework/notifications/ICommand.h"
#include "framework/notifications/Notifier.h"

namespace Halvane {

/// The base of the game's commands.
class SimpleCommand : public Notifier, public virtual ICommand {
public:
    void Execute(const Ref<INotification>&) override {}
};

}  // namespace Halvane
