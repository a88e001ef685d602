#pragma once

#include "engine/core/SyncQueue.h"
#include "framework/singletons/Manager.h"
#include "net/IMessageHandler.h"
#include "net/SocketClient.h"

namespace Halvane {

/// The main thread's front of the socket: each frame it hands received messages to a chain of handlers, and then sends
/// what is queued. It needs the event queue started. What a handler throws is logged, and costs only that message.
/// Received messages wait in the socket client's backlog, whose bound holds the server back.
class NetworkManager : public ManagerMono<NetworkManager> {
public:
    /// The most received messages in a frame; 0 or less for all.
    int readMessageLimit = 10;

    void RegisterMessageHandler(const Ref<IMessageHandler>& messageHandler);
    void RemoveMessageHandler(const Ref<IMessageHandler>& messageHandler);

    /// Until there is an address and a port above 0, the three operations after this do nothing.
    void SetSocketServer(std::string socketAddress, int socketPort);
    void Connect();
    void Disconnect();

    /// Closes an open connection as a failure. Whoever hears of that connects again.
    void Reconnect();
    bool IsConnected() const;

    /// Goes out with the next frame. Any thread may send.
    void SendMessage(Bytes data);

    /// What waits for the handlers.
    SocketClient::Backlog GetReceiveBacklog() const { return GetSocketClient().GetBacklog(); }

    void OnSendCompleted(const Ref<IEvent>& e);

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

protected:
    void OnConstructed() override;
    void OnDestroy() override;

private:
    struct Server {
        bool IsSet() const { return !address.empty() && port > 0; }

        std::string address;
        int port = 0;
    };

    void OnFrame() override;

    void OnConnect(const Ref<IEvent>& e);
    void OnDisconnect(const Ref<IEvent>& e);
    void OnException(const Ref<IEvent>& e);
    void Receive();
    void TellHandlers(void (IMessageHandler::*operation)()) const;

    /// Whether it got past every handler.
    bool Offer(bool (IMessageHandler::*operation)(ByteSpan), ByteSpan data) const;

    Server GetServer() const;
    SocketClient& GetSocketClient() const { return Require(_socketClient, "the socket client"); }
    void RemoveSocketClient();

    std::vector<Ref<IMessageHandler>> _messageHandlers;
    Engine::SyncQueue<Bytes> _sendMessages;
    Ref<SocketClient> _socketClient = Make<SocketClient>();

    /// Guards only the server.
    mutable std::mutex _syncRoot;
    Server _server;
};

}  // namespace Halvane
