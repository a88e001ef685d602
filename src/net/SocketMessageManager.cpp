/*
 * Packs a code and its bytes into an envelope, queues that with the network manager, and remembers
 * it in case the connection is lost. The next report of a connection, unless it is the first,
 * sends the remembered message again. Messages are remembered only while the state says connected,
 * so the order of calls matters.
 */
#include "net/SocketMessageManager.h"

#include <utility>

#include "framework/log/DebugEx.h"
#include "net/NetworkManager.h"
#include "services/App.h"

namespace Tovarin::Qor {
namespace {

struct ResendState {
    bool connected = false;
    // Cleared by the first `SetConnected(true)` and not set again by `Disconnect`, so that later
    // connects count as reconnects.
    bool isFirstConnected = true;
    std::optional<Bytes> lastMessage;
    double lastMessageTime = 0;
};

ResendState& State() {
    return Lasting<ResendState>();
}

}  // namespace

Ref<Protobuf::RequestData> SocketMessageManager::Wrap(std::uint32_t code, ByteSpan data) {
    auto request = Make<Protobuf::RequestData>();
    request->code = code;
    request->data = Engine::ToBytes(data);
    return request;
}

Ref<Protobuf::ResponseData> SocketMessageManager::UnWrap(ByteSpan data) {
    auto response = Make<Protobuf::ResponseData>();
    response->Deserialize(data);
    return response;
}

void SocketMessageManager::Send(std::uint32_t code, ByteSpan byteBuffer) {
    Bytes message = Wrap(code, byteBuffer)->Serialize();
    // Queued as a copy, since the original is moved into the last message next.
    NetworkManager::Instance()->SendMessage(message);
    SetLastMessage(std::move(message));
}

void SocketMessageManager::SetConnected(bool value) {
    State().connected = value;
    // A false value stops before the exchange, so a report of no connection does not use up the
    // first connect. Reports of true, false and true send again at the last one.
    if (value && !std::exchange(State().isFirstConnected, false)) SendLastMessage();
}

bool SocketMessageManager::IsConnected() const {
    return State().connected;
}

void SocketMessageManager::SetLastMessage(std::optional<Bytes> message) {
    if (!IsConnected()) return;
    State().lastMessage = std::move(message);
    State().lastMessageTime = App::GetServerTime();
}

void SocketMessageManager::Disconnect() {
    // Must come before `SetConnected(false)`: once not connected the call would be ignored, and
    // the old message would go out after the next connect.
    SetLastMessage(std::nullopt);
    NetworkManager::Instance()->Disconnect();
    SetConnected(false);
}

void SocketMessageManager::SendLastMessage() {
    // Taken out before its age is checked, so it is sent again once at most and an expired one is
    // forgotten too. At exactly 120 seconds it still goes out.
    std::optional<Bytes> message = std::exchange(State().lastMessage, std::nullopt);
    if (!message || App::GetServerTime() - State().lastMessageTime > LastMessageExpireTime) return;
    if (FrameworkConst::Debug) DebugEx::Log("------ 发送上次未成功发送的消息 ------");
    NetworkManager::Instance()->SendMessage(std::move(*message));
}

}  // namespace Tovarin::Qor
