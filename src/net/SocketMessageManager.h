#pragma once

#include "framework/singletons/Manager.h"
#include "net/Envelope.h"

namespace Tovarin::Qor {

/// Wraps the scripts' messages, and sends the last one once more when they report a reconnect. Main thread only.
///
/// All instances share one state.
class SocketMessageManager : public Manager<SocketMessageManager> {
public:
    /// Seconds after which the last message is not sent again.
    static constexpr int LastMessageExpireTime = 120;

    static Ref<Protobuf::RequestData> Wrap(std::uint32_t code, ByteSpan data);

    /// Throws when the bytes are no envelope.
    static Ref<Protobuf::ResponseData> UnWrap(ByteSpan data);

    void Send(std::uint32_t code, ByteSpan byteBuffer);
    Ref<Protobuf::ResponseData> Receive(ByteSpan data) const { return UnWrap(data); }

    /// What the scripts make of the connection, whatever the socket says.
    void SetConnected(bool value);
    bool IsConnected() const;

    /// Ignored while not connected. Without a message it forgets the last one.
    void SetLastMessage(std::optional<Bytes> message);

    /// Forgets the last message as `SetLastMessage` does, closes the socket, and is then not connected.
    void Disconnect();

private:
    void SendLastMessage();
};

}  // namespace Tovarin::Qor
