/*
 * Runs the sub-commands front to back; one that throws stays at the front.
 */
#include "framework/notifications/MacroCommand.h"

namespace Halvane {

void MacroCommand::Execute(const Ref<INotification>& notification) {
    for (; !_subCommands.empty(); _subCommands.pop_front()) CreateCommand(*_subCommands.front())->Execute(notification);
}

}  // namespace Halvane
