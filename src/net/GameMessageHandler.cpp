/*
 * Passes socket news on to the application: connects and disconnects go out as bare notifications,
 * while received bytes are first parsed by the message manager and go out as its envelope. The
 * other callbacks write no more than a debug line.
 */
#include "net/GameMessageHandler.h"

#include "framework/log/DebugEx.h"
#include "services/App.h"
#include "services/constants/NotiConst.h"

namespace Tovarin::Qor {
namespace {

void Trace(const char* line) {
    if (FrameworkConst::Debug) DebugEx::Log(line);
}

}  // namespace

void GameMessageHandler::OnConnect() {
    Trace("------ 连接SOCKET成功 ------");
    App::Instance()->SendNotification(NotiConst::OnConnect);
}

void GameMessageHandler::OnDisconnect() {
    Trace("------ 已断开SOCKET连接 ------");
    App::Instance()->SendNotification(NotiConst::OnDisconnect);
}

void GameMessageHandler::OnException() {
    Trace("------ SOCKET连接异常断开 ------");
}

bool GameMessageHandler::OnSend(ByteSpan) {
    Trace("------ 发送SOCKET消息 ------");
    return true;
}

bool GameMessageHandler::OnReceive(ByteSpan data) {
    Trace("------ 接收SOCKET消息 ------");
    // Bytes that are no envelope throw in `Receive`, before anything is sent, and the handlers
    // after this one then do not get the message either.
    App::Instance()->SendNotification(NotiConst::ReceiveData, _socketMessageManager->Receive(data));
    return true;
}

void GameMessageHandler::OnSendCompleted() {
    Trace("------ 发送SOCKET消息完成 ------");
}

}  // namespace Tovarin::Qor
