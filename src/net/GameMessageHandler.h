#pragma once

#include "net/IMessageHandler.h"
#include "net/SocketMessageManager.h"

namespace Tovarin::Qor {

/// Turns connects, disconnects and received envelopes into notifications. A failure of the socket becomes none.
class GameMessageHandler : public Singleton<GameMessageHandler>, public virtual IMessageHandler {
public:
    static constexpr char Name[] = "GameMessageHandler";

    void OnConnect() override;
    void OnDisconnect() override;
    void OnException() override;
    bool OnSend(ByteSpan data) override;
    bool OnReceive(ByteSpan data) override;
    void OnSendCompleted() override;

private:
    Ref<SocketMessageManager> _socketMessageManager = SocketMessageManager::Instance();
};

}  // namespace Tovarin::Qor
