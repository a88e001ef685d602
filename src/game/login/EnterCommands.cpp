#include "game/login/EnterCommands.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/Utils.h"
#include "game/Requests.h"
#include "game/lua/LuaManager.h"
#include "net/NetworkManager.h"
#include "net/SocketMessageManager.h"
#include "popups/StartUpMediator.h"
#include "popups/guide/UIGuideManager.h"
#include "resources/ResourceManager.h"
#include "services/App.h"
#include "services/constants/ConfigConst.h"
#include "services/constants/NotiConst.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

const Registration<EnterServerCommand, EnterGameCommand, QuitGameCommand> EnterCommandsRegistration;

/// One of the addresses between ";", at random; empty when there is none. Whatever is no address (a web page that a
/// network put in the answer's place, say) is passed over.
std::string PickAddress(const std::string& answer) {
    std::vector<std::string> addresses;
    for (const std::string_view piece : Engine::Split(answer, ';'))
        if (const std::string_view address = Engine::Trim(piece); Utils::IsIpAddress(address))
            addresses.emplace_back(address);
    if (addresses.empty()) return "";
    return addresses[Engine::Random::Integer(0, static_cast<int>(addresses.size()))];
}

}  // namespace

void EnterServerCommand::Execute(const Ref<INotification>& notification) {
    const std::string* id = notification->GetBody().If<std::string>();
    if (!id || id->empty() || !App::EnterServer(*id)) return;

    const std::string host = Require(App::ServerConfig, "the server's record").GetString(ConfigConst::SocketAddress);
    const int port = App::ServerConfig->GetInt(ConfigConst::SocketPort);
    const std::string api = App::GetConfig("HttpDNSApi");
    if (api.empty() || Utils::IsIpAddress(host)) return Connect(host, port);

    const auto onAnswer = [host, port](const Ref<DownloadRequest>& request) {
        const std::string address = PickAddress(request->GetText());
        Connect(address.empty() ? host : address, port);
    };
    ResourceManager::Instance()->GetResourceLoader()->Load(Engine::Format(api, {Requests::Escape(host)}), onAnswer,
                                                           false);
}

void EnterServerCommand::Connect(const std::string& socketAddress, int socketPort) {
    const Ref<NetworkManager> network = NetworkManager::Instance();
    network->Disconnect();
    network->SetSocketServer(socketAddress, socketPort);
    network->Connect();
}

void EnterGameCommand::Execute(const Ref<INotification>& notification) {
    if (notification->GetName() == NotiConst::EnterGame)
        LuaManager::Instance()->GetPreloader().PreloadPanels(EnterGame);
}

void EnterGameCommand::EnterGame() {
    ResourceManager::Instance()->GetResourceLoader()->UnloadAssetBundles(UnloadFlag::Preload);
    LuaManager::Instance()->OpenPanel("UI/Home/HomePanel", true,
                                      [] { UIManager::Instance()->Close(UI::StartUpMediator::Name); });
}

void QuitGameCommand::Execute(const Ref<INotification>& notification) {
    if (notification->GetName() != NotiConst::QuitGame) return;
    UIManager::Instance()->CloseAll(true, {}, {UI::StartUpMediator::Name});
    SocketMessageManager::Instance()->Disconnect();
    UI::UIGuideManager::Instance()->Clear();
    SendNotification(NotiConst::LoginEntrance);
}

}  // namespace Tovarin::Qor
