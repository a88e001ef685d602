#pragma once

#include "framework/Prelude.h"

namespace Halvane {

/// One link of the network manager's chain. It is called on the main thread.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    virtual void OnConnect() = 0;
    virtual void OnDisconnect() = 0;

    /// The socket was closed by a failure.
    virtual void OnException() = 0;

    /// False drops the message.
    virtual bool OnSend(ByteSpan message) = 0;

    /// False keeps the message from the handlers after this one.
    virtual bool OnReceive(ByteSpan message) = 0;
    virtual void OnSendCompleted() = 0;
};

}  // namespace Halvane
