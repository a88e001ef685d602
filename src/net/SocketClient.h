#pragma once

#include <mutex>

#include "framework/events/EventDispatcher.h"
#include "net/FrameCutter.h"

namespace Halvane {

enum class CloseType { Exception, Disconnect };

/// The events of a `SocketClient`. Only `OnMessage` has a parameter: the frame's body, as bytes.
struct SocketEvent {
    static constexpr char OnConnect[] = "OnConnect";
    static constexpr char OnMessage[] = "OnMessage";
    static constexpr char OnSendCompleted[] = "OnSendCompleted";
    static constexpr char OnDisconnect[] = "OnDisconnect";
    static constexpr char OnException[] = "OnException";
};

/// The connection to the game server, which carries messages as frames. Any thread may use it, and nothing blocks.
///
/// Events are raised on the socket's worker: only a started event queue brings them to the main thread.
class SocketClient : public EventDispatcher {
public:
    static constexpr int MaxRead = 8192;

    /// The byte order of a frame's length, for the connections made from now on.
    EndianType endianType = EndianType::BigEndian;

    /// What arrives is kept only between these two. `OnRemove` also closes.
    void OnRegister();
    void OnRemove();

    /// Drops the connection or the attempt before it, without an event. A connect that is refused raises none either.
    void Connect(const std::string& address, int port);
    bool IsConnected() const;

    /// Without a connection it is not queued, but a failure.
    void SendMessage(ByteSpan data);

    /// Without an event.
    void Disconnect();

    /// With the event of that kind; `msg` only goes to the log.
    void Close(CloseType closeType, const std::string& msg = {});

    /// Received, but not yet a whole frame.
    std::int64_t RemainingBytes() const;

private:
    struct Connection;

    /// A callback for the socket, which runs `completion` under the lock while `connection` is the current one.
    template <class... Args>
    std::function<void(Args...)> Completion(const Weak<Connection>& connection,
                                            void (SocketClient::*completion)(Args...));

    void OnConnect();
    void OnRead(ByteSpan bytes);
    void OnWrite();
    void OnReadFailed(const std::string& cause);
    void OnWriteFailed(const std::string& cause);
    void Raise(const char* eventType, Value parameter = {});

    mutable std::recursive_mutex _syncRoot;
    Ref<Connection> _client;
    bool _isRegistered = false;
};

}  // namespace Halvane
