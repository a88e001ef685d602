#include "services/native/NativeManager.h"

#include "engine/system/HostBridge.h"
#include "framework/log/DebugEx.h"

namespace Tovarin::Qor {
namespace {

const Registration<NativeManager> NativeManagerRegistration;

}  // namespace

void NativeManager::OnUpdate() {
    while (const auto next = _queue.Pop()) {
        const Ref<Data>& message = *next;
        const std::string method = message ? message->GetString(NativeMessage::Method) : "";
        if (method.empty()) continue;
        DebugEx::Guard([&] { Engine::HostBridge::Call(method, message->GetString(NativeMessage::Param)); });
    }
}

}  // namespace Tovarin::Qor
