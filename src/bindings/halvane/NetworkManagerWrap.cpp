/*
 * Binds `NetworkManager` for Lua together with its two generic bases. Scripts set the server,
 * connect, add message handlers and send data; `SendMessage` also carries the engine's
 * call-a-method-by-name forms, which two adapters direct at the scene object.
 */
#include "bindings/engine/SceneMembers.h"
#include "bindings/halvane/GenericBases.h"
#include "net/NetworkManager.h"

namespace Bindings {
namespace {

// The call goes to the manager's scene object, not to the manager itself.
void CallWith(NetworkManager& self, std::string_view name, const Value& argument, Receiver receiver) {
    CallMethod(self.GetSceneObject(), name, argument, receiver);
}

void Call(NetworkManager& self, std::string_view name, Receiver receiver) {
    // `{}` is an empty `Value`, standing for a call without an argument.
    CallWith(self, name, {}, receiver);
}

}  // namespace

// To `SendMessage` a Lua string is always a method's name: bytes for the server come as a byte-array object.
BRASCA_UNIT(Halvane_NetworkManagerWrap) {
    // `SendMessage("M")` takes the first form and runs `CallMethod` with an empty value and
    // `Receiver::Required`. `SendMessage("M", v, options)` can only match the last form, as the
    // others take fewer parameters.
    lua.Class<NetworkManager, ManagerMono<NetworkManager>>("NetworkManager")
        .Method("RegisterMessageHandler", &NetworkManager::RegisterMessageHandler, Names("messageHandler"))
        .Method("RemoveMessageHandler", &NetworkManager::RemoveMessageHandler, Names("messageHandler"))
        .Method("IsConnected", &NetworkManager::IsConnected)
        .Method("OnSendCompleted", &NetworkManager::OnSendCompleted, Names("e"))
        .Method("SetSocketServer", &NetworkManager::SetSocketServer, Names("socketAddress", "socketPort"))
        .Method("Connect", &NetworkManager::Connect)
        .Method("Disconnect", &NetworkManager::Disconnect)
        .Method("Reconnect", &NetworkManager::Reconnect)
        .Method("SendMessage", Call, Names("methodName", "options"), Defaults(Receiver::Required))
        .Method("SendMessage", &NetworkManager::SendMessage, Names("data"))
        .Method("SendMessage", CallWith, Names("methodName", "value", "options"), Defaults(Receiver::Required))
        .Field("readMessageLimit", &NetworkManager::readMessageLimit);
}

BRASCA_UNIT(Halvane_ManagerMono_Halvane_NetworkManagerWrap) {
    BindManagerMono<NetworkManager>(lua);
}

BRASCA_UNIT(Halvane_SingletonMono_Halvane_NetworkManagerWrap) {
    BindSingletonMono<NetworkManager>(lua);
}

}  // namespace Bindings
