#pragma once

#include "framework/notifications/SimpleCommand.h"

// The ways into the game, and the way back out.
namespace Tovarin::Qor {

/// "EnterServer": connects to the listed server whose id is the body, after looking up its host where the configuration
/// says how.
class EnterServerCommand : public SimpleCommand {
public:
    void Execute(const Ref<INotification>& notification) override;

    static void Connect(const std::string& socketAddress, int socketPort);
};

/// "EnterGame": preloads what the scripts list, and swaps the start-up panel for the home panel.
class EnterGameCommand : public SimpleCommand {
public:
    void Execute(const Ref<INotification>& notification) override;

    static void EnterGame();
};

/// "QuitGame": back to the login entrance, from anywhere. The Lua state lives on.
class QuitGameCommand : public SimpleCommand {
public:
    void Execute(const Ref<INotification>& notification) override;
};

}  // namespace Tovarin::Qor
