#pragma once

#include "framework/notifications/SimpleCommand.h"

namespace Tovarin::Qor {

/// Gives the envelope of a "ReceiveData" to the `DataProxy`, if that is registered.
class ReceiveDataCommand : public SimpleCommand {
public:
    void Execute(const Ref<INotification>& notification) override;
};

}  // namespace Tovarin::Qor
