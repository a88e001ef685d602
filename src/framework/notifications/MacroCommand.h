#pragma once

#include <deque>

#include "framework/notifications/ICommand.h"
#include "framework/notifications/Notifier.h"

namespace Halvane {

/// A command that runs other commands, in order, with its notification.
class MacroCommand : public Notifier, public virtual ICommand {
public:
    void Execute(const Ref<INotification>& notification) override;

protected:
    /// Where a subclass adds its commands.
    virtual void InitializeMacroCommand() {}
    void AddSubCommand(const Type& commandType) { _subCommands.push_back(&commandType); }

    void OnConstructed() override { InitializeMacroCommand(); }

private:
    std::deque<const Type*> _subCommands;
};

}  // namespace Halvane
