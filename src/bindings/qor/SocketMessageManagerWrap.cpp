#include "bindings/halvane/GenericBases.h"
#include "net/SocketMessageManager.h"

namespace Bindings {

using Tovarin::Qor::SocketMessageManager;

BRASCA_UNIT(Tovarin_Qor_SocketMessageManagerWrap) {
    lua.Class<SocketMessageManager, Manager<SocketMessageManager>>("SocketMessageManager")
        .Method("SetConnected", &SocketMessageManager::SetConnected, Names("value"))
        .Method("IsConnected", &SocketMessageManager::IsConnected)
        .Method("SetLastMessage", &SocketMessageManager::SetLastMessage, Names("message"))
        .Method("Send", &SocketMessageManager::Send, Names("code", "byteBuffer"))
        .Method("Receive", &SocketMessageManager::Receive, Names("data"))
        .Method("Disconnect", &SocketMessageManager::Disconnect)
        .Constructor(New<>());
}

BRASCA_UNIT(Halvane_Manager_Tovarin_Qor_SocketMessageManagerWrap) {
    BindManager<SocketMessageManager>(lua);
}

BRASCA_UNIT(Halvane_Singleton_Tovarin_Qor_SocketMessageManagerWrap) {
    BindSingleton<SocketMessageManager>(lua);
}

}  // namespace Bindings
