#include "services/App.h"

#include <ctime>

#include "engine/assets/SceneAsset.h"
#include "engine/graphics/Display.h"
#include "engine/system/HostBridge.h"
#include "engine/system/files/Files.h"
#include "framework/Utils.h"
#include "framework/time/CoroutineProvider.h"
#include "services/constants/AppConst.h"
#include "services/constants/ConfigConst.h"
#include "services/constants/NotiConst.h"

namespace Tovarin::Qor {
namespace {

using Engine::DateTime;

constexpr int SecondsPerDay = 86'400;
constexpr int DaysPerWeek = 7;

DateTime GetServerDate() {
    return Utils::GetDateTime(Truncate<std::int64_t>(std::trunc(App::GetServerTime()) * 1000));
}

Routine Capture(std::string path, Engine::Rect rect, Action callback) {
    co_await EndOfFrame();
    Utils::WriteAllBytes(path, Engine::Display::ReadScreen(rect).ToPng());
    callback();
}

}  // namespace

const Ref<App>& App::Instance() {
    struct Holder {
        Ref<App> instance = Make<App>();
    };
    return Lasting<Holder>().instance;
}

void App::SetStartUpCommand(const Type& commandType) {
    _startUpCommand = &commandType;
}

void App::StartUpPrepare() {
    if (!Engine::HostBridge::HasHost()) StartUp();
}

void App::StartUp(const std::string& param) {
    startUpParam = param;
    SendNotification(NotiConst::StartUp);
}

void App::LoadLoginScene() {
    if (!Engine::Scene::Find(LoginScene)) Engine::SceneAsset::Load(LoginScene, Engine::Scene::Mode::Additive);
}

void App::InitServerList(const Ref<DataList>& serverList, const Ref<DataList>& myServers) {
    const auto recordsOf = [](const Ref<DataList>& list) {
        return list ? std::vector(*list) : std::vector<Ref<IData>>();
    };
    ServersData = Make<Map<Ref<Data>>>();
    ServersList = Make<List<std::string>>();
    MyServersList = Make<List<std::string>>();

    for (const Ref<IData>& entry : recordsOf(serverList)) {
        const Ref<Data> server = As<Data>(entry);
        if (!server) continue;
        const std::string id = server->GetString(ConfigConst::ServerId);
        if (ServersData->Contains(id)) continue;
        ServersData->Set(id, server);
        ServersList->push_back(id);
    }
    for (const Ref<IData>& entry : recordsOf(myServers)) {
        const Value value = entry ? entry->Get(Data::StringValue) : Value();
        const std::string* id = value.If<std::string>();
        if (id && !id->empty() && ServersData->Contains(*id)) MyServersList->push_back(*id);
    }
}

bool App::EnterServer(const std::string& serverId) {
    const Ref<Data>* server = ServersData ? ServersData->Find(serverId) : nullptr;
    if (server) ServerConfig = *server;
    return server != nullptr;
}

void App::SetServerTime(std::int64_t serverTime) {
    _adjustTime = static_cast<float>(static_cast<double>(Utils::CurrentTime()) - static_cast<double>(serverTime));
}

double App::GetServerTime() {
    return static_cast<double>(Utils::CurrentTimeMillis()) / 1000 - _adjustTime;
}

double App::GetTodayTime() {
    const DateTime::Parts today = GetServerDate().GetParts();
    std::tm midnight{.tm_mday = today.day, .tm_mon = today.month - 1, .tm_year = today.year - 1900, .tm_isdst = -1};
    return static_cast<double>(std::mktime(&midnight));
}

double App::GetMondayTime() {
    const int daysSinceMonday = (GetServerDate().GetParts().weekday + DaysPerWeek - 1) % DaysPerWeek;
    return GetTodayTime() - daysSinceMonday * SecondsPerDay;
}

// The folder is wiped on a first run, and scripts may set the edition: it must not name any other.
const std::string& App::GetPersistentDataPath() {
    if (_PersistentDataPath.empty()) {
        const auto folder = Engine::Files::JoinBelow(Engine::Application::GetPersistentFolder(), AppConst::VersionFlag);
        std::filesystem::create_directories(folder);
        _PersistentDataPath = folder;
    }
    return _PersistentDataPath;
}

const Ref<Database>& App::GetDatabase() {
    struct Holder {
        Ref<Database> database = Make<Database>(AppConst::DatabaseName);
    };
    return Lasting<Holder>().database;
}

std::string App::GetDeviceUniqueIdentifier() {
    return Engine::Application::GetDeviceId();
}

void App::CaptureScreenshot(const std::string& path, Engine::Rect rect, const Action& callback) {
    CoroutineProvider::Instance()->StartRoutine(Capture(path, rect, callback));
}

void App::InitializeController() {
    Facade::InitializeController();
    if (_startUpCommand) RegisterCommand(NotiConst::StartUp, *_startUpCommand);
}

}  // namespace Tovarin::Qor
