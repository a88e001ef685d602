#pragma once

#include "framework/notifications/SimpleCommand.h"

namespace Tovarin::Qor {

/// Carries "SendNativeMessage" to the host activity, and "ReceiveNativeMessage" to the script function that it names.
class NativeCommand : public SimpleCommand {
public:
    void Execute(const Ref<INotification>& notification) override;
};

}  // namespace Tovarin::Qor
