#pragma once

#include "framework/notifications/SimpleCommand.h"

namespace Tovarin::Qor {

/// "LoginEntrance": forgets the last player's data, and opens the login screens.
class LoginCommand : public SimpleCommand {
public:
    void Execute(const Ref<INotification>& notification) override;
};

/// The place for a login through a partner's platform; this build has none.
struct DorvikLoginCommand {
    static void Init() {}
};

}  // namespace Tovarin::Qor
