#include "services/native/NativeCommand.h"

#include "framework/FrameworkConst.h"
#include "framework/log/DebugEx.h"
#include "services/ScriptHost.h"
#include "services/constants/NotiConst.h"
#include "services/native/NativeManager.h"

namespace Tovarin::Qor {
namespace {

const Registration<NativeCommand> NativeCommandRegistration;

}  // namespace

void NativeCommand::Execute(const Ref<INotification>& notification) {
    const Ref<Data> message = notification->GetBody().As<Data>();
    if (!message) return;

    if (notification->GetName() == NotiConst::SendNativeMessage) {
        if (FrameworkConst::Debug) DebugEx::Log("SendNativeMessage: {0}", {message});
        NativeManager::Instance()->Send(message);
    } else if (const auto host = ScriptHost::Find();
               host && notification->GetName() == NotiConst::ReceiveNativeMessage) {
        host->CallFunction("", message->GetString(NativeMessage::Method), false,
                           {message->GetString(NativeMessage::Param)});
    }
}

}  // namespace Tovarin::Qor
