/*
 * Runs the main thread's side of the socket. The client's events are passed to the handlers in the
 * order of their registration, but received messages are no events: each frame pulls them from the
 * client's backlog and offers them to the same chain. Outgoing messages wait in a queue of their
 * own until the frame offers them to the handlers and writes those that none refuses. The client
 * gets its listeners in `OnConstructed` and is taken apart in `OnDestroy`.
 */
#include "net/NetworkManager.h"

#include <algorithm>

#include "engine/core/FieldList.h"
#include "engine/scene/MethodList.h"
#include "framework/log/DebugEx.h"

namespace Halvane {
namespace {

const Registration<NetworkManager> NetworkManagerRegistration;

}  // namespace

// A null handler is ignored, and one that is already in the chain is not added again, so that it
// hears of each event once.
void NetworkManager::RegisterMessageHandler(const Ref<IMessageHandler>& messageHandler) {
    if (messageHandler && std::ranges::count(_messageHandlers, messageHandler) == 0)
        _messageHandlers.push_back(messageHandler);
}

void NetworkManager::RemoveMessageHandler(const Ref<IMessageHandler>& messageHandler) {
    std::erase(_messageHandlers, messageHandler);
}

void NetworkManager::SetSocketServer(std::string socketAddress, int socketPort) {
    // Address and port change together under the lock, so that `GetServer` cannot return the old
    // address with the new port.
    const std::scoped_lock lock(_syncRoot);
    _server = {std::move(socketAddress), socketPort};
}

void NetworkManager::Connect() {
    // A copy, so that the server's lock is not held while the client connects.
    const Server server = GetServer();
    if (FrameworkConst::Debug) DebugEx::Log("Connect Server [{0}:{1}]", {server.address, server.port});
    if (server.IsSet()) GetSocketClient().Connect(server.address, server.port);
}

void NetworkManager::Disconnect() {
    if (!GetServer().IsSet()) return;
    if (FrameworkConst::Debug) DebugEx::Log("Close SocketClient");
    // A standard exception from closing ends here and is at most logged, so the caller of
    // `Disconnect` goes on.
    try {
        GetSocketClient().Close(CloseType::Disconnect);
    } catch (const std::exception& error) {
        if (FrameworkConst::Debug) DebugEx::LogContext(error.what(), DebugEx::DebugLevel::Warning);
    }
}

void NetworkManager::Reconnect() {
    // An attempt that is still under way is not connected yet, and is left alone.
    if (GetServer().IsSet() && IsConnected()) GetSocketClient().Close(CloseType::Exception, "Manual Reconnect");
}

bool NetworkManager::IsConnected() const {
    return _socketClient && _socketClient->IsConnected();
}

void NetworkManager::SendMessage(Bytes data) {
    _sendMessages.Push(std::move(data));
}

void NetworkManager::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("readMessageLimit", readMessageLimit);
}

void NetworkManager::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("Connect", this, &NetworkManager::Connect)
        .Add("Disconnect", this, &NetworkManager::Disconnect)
        .Add("Reconnect", this, &NetworkManager::Reconnect);
}

void NetworkManager::OnConstructed() {
    BaseMono::OnConstructed();
    // The listeners are in place before `OnRegister`, since the client throws away what it reads
    // until that call.
    _socketClient->AddListener(SocketEvent::OnConnect, {this, &NetworkManager::OnConnect});
    _socketClient->AddListener(SocketEvent::OnDisconnect, {this, &NetworkManager::OnDisconnect});
    _socketClient->AddListener(SocketEvent::OnException, {this, &NetworkManager::OnException});
    _socketClient->AddListener(SocketEvent::OnSendCompleted, {this, &NetworkManager::OnSendCompleted});
    _socketClient->OnRegister();
}

void NetworkManager::OnDestroy() {
    BaseMono::OnDestroy();
    _messageHandlers.clear();
    RemoveSocketClient();
    if (FrameworkConst::Debug) DebugEx::Log("~NetworkManager was destroy");
}

void NetworkManager::OnFrame() {
    Receive();
    // The queue is emptied, including what other threads push meanwhile. Each message is popped
    // before it is offered and is guarded by itself, so one that fails is gone and the next still
    // gets its turn.
    while (const std::optional<Bytes> message = _sendMessages.Pop()) {
        Guarded([&] {
            if (Offer(&IMessageHandler::OnSend, *message)) GetSocketClient().SendMessage(*message);
        });
    }
}

void NetworkManager::OnConnect(const Ref<IEvent>&) {
    TellHandlers(&IMessageHandler::OnConnect);
}

void NetworkManager::OnDisconnect(const Ref<IEvent>&) {
    TellHandlers(&IMessageHandler::OnDisconnect);
}

void NetworkManager::OnException(const Ref<IEvent>&) {
    TellHandlers(&IMessageHandler::OnException);
}

// Without a limit it takes what waits at the start: the socket goes on filling the backlog meanwhile, and a server
// that sends flat out would hold the frame for ever.
void NetworkManager::Receive() {
    // Held, since a handler may destroy the manager.
    const Ref<SocketClient> socket = _socketClient;
    if (!socket) return;
    const std::size_t waiting = socket->GetBacklog().count;
    // With 25 waiting and a limit of 10, this frame takes 10 and leaves 15. With a limit of 0 it
    // takes 25, even if 5 more arrive during the loop.
    const std::size_t limit = readMessageLimit > 0 ? static_cast<std::size_t>(readMessageLimit) : waiting;
    for (std::size_t count = 0; count < limit; ++count) {
        const std::optional<Bytes> message = socket->TakeMessage();
        // This also ends the loop when a handler has destroyed the manager, since `OnRemove`
        // empties the backlog of the socket held here.
        if (!message) break;
        Guarded([&] { Offer(&IMessageHandler::OnReceive, *message); });
    }
}

void NetworkManager::OnSendCompleted(const Ref<IEvent>&) {
    TellHandlers(&IMessageHandler::OnSendCompleted);
}

// Both walk a copy, as a handler may change the chain.
void NetworkManager::TellHandlers(void (IMessageHandler::*operation)()) const {
    // The copy holds references, so a handler that is removed during the walk stays alive and
    // still gets this call.
    for (const Ref<IMessageHandler>& handler : std::vector(_messageHandlers)) (*handler.*operation)();
}

bool NetworkManager::Offer(bool (IMessageHandler::*operation)(ByteSpan), ByteSpan data) const {
    // Stops at the first handler that answers false. An empty chain gives true, so that messages
    // go out without any handler.
    return std::ranges::all_of(std::vector(_messageHandlers),
                               [&](const Ref<IMessageHandler>& handler) { return (*handler.*operation)(data); });
}

NetworkManager::Server NetworkManager::GetServer() const {
    const std::scoped_lock lock(_syncRoot);
    return _server;
}

void NetworkManager::RemoveSocketClient() {
    // The listeners go first, because `OnRemove` closes the client and so raises a disconnect,
    // which is not to come back to this manager.
    _socketClient->RemoveAllListeners();
    _socketClient->OnRemove();
    _socketClient = nullptr;
}

}  // namespace Halvane
