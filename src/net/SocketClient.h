#pragma once

#include <mutex>

#include "framework/events/EventDispatcher.h"
#include "net/FrameCutter.h"
#include "net/ReceiveQueue.h"

namespace Halvane {

enum class CloseType { Exception, Disconnect };

/// The events of a `SocketClient`, none with a parameter. Messages are no events: they wait for `TakeMessage`.
struct SocketEvent {
    static constexpr char OnConnect[] = "OnConnect";
    static constexpr char OnSendCompleted[] = "OnSendCompleted";
    static constexpr char OnDisconnect[] = "OnDisconnect";
    static constexpr char OnException[] = "OnException";
};

/// The connection to the game server, which carries messages as frames. Any thread may use it, and nothing blocks.
///
/// Events are raised on the socket's worker: only a started event queue brings them to the main thread. Received
/// messages wait in a backlog, in the order they came, until they are taken; while it is full the socket is not read,
/// so that the server's sends wait in TCP and nothing is dropped.
class SocketClient : public EventDispatcher {
public:
    static constexpr int MaxRead = 8192;

    /// The backlog is full at this many messages: 25 frames of the scripts' 10 a frame. More would only delay what
    /// comes after them, while the system's TCP buffers hold a burst beyond it.
    static constexpr std::size_t MaxBacklogCount = 256;

    /// Or at this many bytes, that count of 4 KiB messages. A frame is taken whole, so a larger one passes it once.
    static constexpr std::size_t MaxBacklogBytes = 1 << 20;

    struct Backlog {
        std::size_t count = 0;
        /// Bodies and their lengths.
        std::size_t bytes = 0;
        /// It was full, and the socket is not read until half of it is free: the server's sends wait in TCP.
        bool isHoldingBack = false;
    };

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

    /// Received, but not yet a whole frame in the backlog.
    std::int64_t RemainingBytes() const;

    /// The oldest message of the backlog. A connection's messages come only once the listeners of its "OnConnect"
    /// have run; those of an earlier connection are still taken after it has ended.
    std::optional<Bytes> TakeMessage();
    Backlog GetBacklog() const;

private:
    struct Connection;

    /// A callback for the socket, which runs `completion` under the lock while `connection` is the current one.
    template <class... Args>
    std::function<void(Args...)> Completion(const Weak<Connection>& connection,
                                            void (SocketClient::*completion)(Args...));

    void OnConnect();
    void OnAnnounced();
    void OnRead(ByteSpan bytes);
    void OnWrite();
    void OnReadFailed(const std::string& cause);
    void OnWriteFailed(const std::string& cause);
    void Raise(const char* eventType);

    /// Cuts frames from `bytes` into the backlog while it has room, and keeps the rest for when it has again.
    void Cut(Connection& connection, ByteSpan bytes);
    void Regulate(Connection& connection);
    bool IsBacklogFull() const;
    bool IsBacklogHalfEmpty() const;

    mutable std::recursive_mutex _syncRoot;
    Ref<Connection> _client;
    ReceiveQueue _backlog;
    bool _isRegistered = false;
};

}  // namespace Halvane
