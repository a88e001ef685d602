/*
 * Keeps one connection at a time and carries framed messages over it. Each attempt gets a
 * `Connection` of its own, and the socket's callbacks pass through `Completion`, which drops them
 * once that connection is no longer current. Bytes go from `OnRead` through `Cut` into the
 * backlog, which outlives the connection, and `TakeMessage` makes room there again. After either
 * step `Regulate` decides whether the socket is read. One lock guards the connection and the
 * backlog; it is recursive because the methods call one another while they hold it.
 */
#include "net/SocketClient.h"

#include <optional>

#include "engine/system/sockets/TcpSocket.h"
#include "framework/log/DebugEx.h"

namespace Halvane {
namespace {

using namespace std::chrono_literals;
using Engine::TcpSocket;

constexpr TcpSocket::Options SocketOptions{
    .largestRead = SocketClient::MaxRead, .noDelay = true, .timeOut = 10s, .linger = 2s};

}  // namespace

/// All that ends with a connection, so that none of it reaches the next.
struct SocketClient::Connection {
    explicit Connection(EndianType endianType) : endianType(endianType), cutter(endianType) {}

    // Fixed when the connection is made, so that a later change of the client's field does not
    // alter the lengths sent on a running stream.
    EndianType endianType;
    FrameCutter cutter;
    std::optional<TcpSocket> socket;

    /// Read while the backlog was full.
    Bytes uncut;
    /// The listeners of its "OnConnect" have run, so its messages may follow.
    bool isAnnounced = false;
    // Mirrors what the socket was last told; `Connect` pauses it, hence false at first.
    bool isReading = false;
};

template <class... Args>
std::function<void(Args...)> SocketClient::Completion(const Weak<Connection>& connection,
                                                      void (SocketClient::*completion)(Args...)) {
    // Both references are weak, as the connection owns the socket that keeps this callback, and a
    // strong one would hold it in a circle. Once locked, they keep client and connection alive
    // until the completion has returned, even if it closes the connection.
    return [owner = Weak<SocketClient>(Share(this)), connection, completion](Args... args) {
        const Ref<SocketClient> self = owner.lock();
        if (!self) return;
        const std::scoped_lock lock(self->_syncRoot);
        if (const Ref<Connection> held = connection.lock(); held && held == self->_client) (*self.*completion)(args...);
    };
}

void SocketClient::OnRegister() {
    const std::scoped_lock lock(_syncRoot);
    _isRegistered = true;
}

void SocketClient::OnRemove() {
    const std::scoped_lock lock(_syncRoot);
    // Closing first makes later callbacks stale, so none can refill the backlog after it is
    // cleared.
    Close(CloseType::Disconnect);
    _isRegistered = false;
    _backlog.Clear();
}

void SocketClient::Connect(const std::string& address, int port) {
    const std::scoped_lock lock(_syncRoot);
    Disconnect();
    if (FrameworkConst::Debug) DebugEx::Log("SocketClient - Connecting");
    const auto connection = std::make_shared<Connection>(endianType);
    const TcpSocket::Listener listener{
        .onConnected = Completion(connection, &SocketClient::OnConnect),
        .onRead = Completion(connection, &SocketClient::OnRead),
        .onWritten = Completion(connection, &SocketClient::OnWrite),
        .onReadFailed = Completion(connection, &SocketClient::OnReadFailed),
        .onWriteFailed = Completion(connection, &SocketClient::OnWriteFailed),
    };
    try {
        // The callbacks take the lock held here, so an early one from the worker waits until
        // `_client` is set below. Otherwise it would count as stale, and the news of the
        // connection would be lost.
        connection->socket.emplace(address, port, SocketOptions, listener);
        connection->socket->PauseReading();
        _client = connection;
    } catch (const std::exception& error) {
        Close(CloseType::Exception, error.what());
    }
}

bool SocketClient::IsConnected() const {
    const std::scoped_lock lock(_syncRoot);
    // `_client` is there from the attempt on, so the socket itself has to tell whether it is
    // connected.
    return _client && _client->socket->IsConnected();
}

void SocketClient::SendMessage(ByteSpan data) {
    const std::scoped_lock lock(_syncRoot);
    // This also ends an attempt that is still under way, since `Close` drops whatever is current.
    if (!IsConnected()) return Close(CloseType::Exception, "Not Connected");
    _client->socket->Write(FrameCutter::MakeFrame(data, _client->endianType));
    if (FrameworkConst::Debug) DebugEx::Log("SocketClient - WriteMessage");
}

void SocketClient::Disconnect() {
    const std::scoped_lock lock(_syncRoot);
    _client = nullptr;
}

void SocketClient::Close(CloseType closeType, const std::string& msg) {
    const std::scoped_lock lock(_syncRoot);
    // Dropped before the event is raised, so that a listener finds no connection, and one that
    // connects again does not have its new connection dropped here.
    Disconnect();
    const bool isFailure = closeType == CloseType::Exception;
    const auto log = isFailure ? DebugEx::LogError : DebugEx::Log;
    if (FrameworkConst::Debug) log("SocketClient - OnClose: ({0}) {1}", {isFailure ? "Exception" : "Disconnect", msg});
    Raise(isFailure ? SocketEvent::OnException : SocketEvent::OnDisconnect);
}

std::int64_t SocketClient::RemainingBytes() const {
    const std::scoped_lock lock(_syncRoot);
    return _client ? static_cast<std::int64_t>(_client->cutter.GetPendingCount() + _client->uncut.size()) : 0;
}

std::optional<Bytes> SocketClient::TakeMessage() {
    const std::scoped_lock lock(_syncRoot);
    // Popping first makes the room that is judged next. What was kept back is cut before the
    // socket is read again, which keeps the stream in order. It is moved out for that, as `Cut`
    // writes to `uncut` while it still reads its input.
    std::optional<Bytes> message = _backlog.Pop();
    // Held, since a broken frame among what was kept back closes the connection.
    if (const Ref<Connection> connection = _client; connection && !connection->uncut.empty() && IsBacklogHalfEmpty())
        Cut(*connection, Bytes(std::exchange(connection->uncut, {})));
    // Asked anew, since `Cut` may just have closed the connection.
    if (_client) Regulate(*_client);
    return message;
}

SocketClient::Backlog SocketClient::GetBacklog() const {
    const std::scoped_lock lock(_syncRoot);
    // Before the announcement the socket is paused as well, but not because of a full backlog, so
    // that does not count.
    const bool isHoldingBack = _client && _client->isAnnounced && !_client->isReading;
    return {_backlog.GetCount(), _backlog.GetByteCount(), isHoldingBack};
}

void SocketClient::OnConnect() {
    if (FrameworkConst::Debug) DebugEx::Log("SocketClient - Connected");
    Raise(SocketEvent::OnConnect);
    // Its messages must not reach anyone before the news of it, so its first read waits behind that event.
    DeliverInTurn(Completion(Weak<Connection>(_client), &SocketClient::OnAnnounced));
}

// Runs through `Completion`, so `_client` is the announced connection and not null.
void SocketClient::OnAnnounced() {
    _client->isAnnounced = true;
    Regulate(*_client);
}

void SocketClient::OnRead(ByteSpan bytes) {
    // A read of no bytes is how a stream socket reports that the other side has ended it; here
    // that counts as a failure.
    if (bytes.empty()) return OnReadFailed("BytesRead = 0");
    if (!_isRegistered) return;
    Cut(*_client, bytes);
    if (_client) Regulate(*_client);
}

void SocketClient::Cut(Connection& connection, ByteSpan bytes) {
    try {
        // Room is checked before each frame. With 255 small messages waiting and three whole
        // frames in `bytes`, the first is pushed as number 256, and the other two go to `uncut`.
        // When `bytes` runs out first, the cutter keeps the unfinished frame itself.
        while (!IsBacklogFull())
            if (std::optional<Bytes> body = connection.cutter.Next(bytes))
                _backlog.Push(*body);
            else
                return;
        connection.uncut.assign(bytes.begin(), bytes.end());
    } catch (const std::exception& error) {
        OnReadFailed(error.what());
    }
}

// It stops when full and goes on once half is free, so that a server that sends flat out is read in large pieces
// rather than a message at a time.
void SocketClient::Regulate(Connection& connection) {
    // By count, reading stops at 256 messages and resumes at 128. At 200 a socket that is read
    // goes on, and a paused one stays paused. Bytes in `uncut` also keep it paused, as they come
    // before anything new.
    const bool hasRoom = connection.isReading ? !IsBacklogFull() : IsBacklogHalfEmpty();
    const bool shouldRead = connection.isAnnounced && connection.uncut.empty() && hasRoom;
    if (shouldRead == connection.isReading) return;
    connection.isReading = shouldRead;
    shouldRead ? connection.socket->ResumeReading() : connection.socket->PauseReading();
}

bool SocketClient::IsBacklogFull() const {
    return _backlog.GetCount() >= MaxBacklogCount || _backlog.GetByteCount() >= MaxBacklogBytes;
}

bool SocketClient::IsBacklogHalfEmpty() const {
    // Either bound makes the backlog full, but both must be at half or less here: 100 messages of
    // 600,000 bytes in all are neither full nor half empty.
    return _backlog.GetCount() <= MaxBacklogCount / 2 && _backlog.GetByteCount() <= MaxBacklogBytes / 2;
}

void SocketClient::OnWrite() {
    Raise(SocketEvent::OnSendCompleted);
}

void SocketClient::OnReadFailed(const std::string& cause) {
    Close(CloseType::Exception, cause);
}

void SocketClient::OnWriteFailed(const std::string& cause) {
    if (FrameworkConst::Debug) DebugEx::LogError("SocketClient - OnWrite Error: {0}", {cause});
    Close(CloseType::Exception, cause);
}

void SocketClient::Raise(const char* eventType) {
    DispatchEvent(Make<Event>(eventType));
}

}  // namespace Halvane
