#include "bindings/Unit.h"
#include "framework/data/Database.h"
#include "services/App.h"
#include "services/constants/AppConst.h"
#include "services/constants/BundleConst.h"

namespace Bindings {

using namespace Tovarin::Qor;

BRASCA_UNIT(Tovarin_Qor_AppWrap) {
    // Scripts reach the facade's own members through `Instance`, whose objects are bound as the facade.
    lua.Library("App")
        .Function("SetServerTime", &App::SetServerTime, Names("serverTime"))
        .Function("GetServerTime", &App::GetServerTime)
        .Function("GetTodayTime", &App::GetTodayTime)
        .Function("GetMondayTime", &App::GetMondayTime)
        .Function("LoadGameConfig", &App::LoadGameConfig, Names("gameConfig"))
        .Function("LoadGameSheets", &App::LoadGameSheets, Names("gameSheets"))
        .Function("InitServerList", &App::InitServerList, Names("serverList", "myServers"))
        .Function("EnterServer", &App::EnterServer, Names("serverId"))
        .Method("StartUp", [](App& self) { self.StartUp(); })
        .Function("CaptureScreenshot", &App::CaptureScreenshot, Names("path", "rect", "callback"), Defaults(nullptr))
        .Function("AddLocalNotification", &App::AddLocalNotification,
                  Names("builderId", "content", "title", "nId", "broadcastTime", "extraStr"))
        .StaticField("managersInited", &App::managersInited)
        .StaticField("isPaused", &App::isPaused)
        .StaticField("_PersistentDataPath", &App::_PersistentDataPath)
        .StaticProperty("Instance", &App::Instance)
        .StaticProperty("deviceUniqueIdentifier", &App::GetDeviceUniqueIdentifier)
        .StaticProperty("ServersData", [] { return App::ServersData; })
        .StaticProperty("ServersList", [] { return App::ServersList; })
        .StaticProperty("MyServersList", [] { return App::MyServersList; })
        .StaticProperty("GameConfig", [] { return App::GameConfig; })
        .StaticProperty("GameSheets", [] { return App::GameSheets; })
        .StaticField("GlobalTable", &App::GlobalTable)
        .StaticProperty("PersistentDataPath", &App::GetPersistentDataPath)
        .StaticProperty("ServerConfig", [] { return App::ServerConfig; })
        .StaticProperty("Database", &App::GetDatabase);
}

BRASCA_UNIT(Tovarin_Qor_AppConstWrap) {
    lua.Library("AppConst")
        .StaticField("Platform", &AppConst::Platform)
        .StaticField("PlatformArray", &AppConst::PlatformArray)
        .StaticField("VersionFlag", &AppConst::VersionFlag)
        .StaticProperty("DebugLevel", [] { return AppConst::DebugLevel; })
        .Constant("GameSheetsPath", AppConst::GameSheetsPath)
        .StaticField("InDebug", &AppConst::InDebug)
        .Constant("FrameRate", AppConst::FrameRate)
        .Constant("DatabaseName", AppConst::DatabaseName)
        .Constant("GcTime", AppConst::GcTime)
        .Constant("ResourceCacheLifeTime", AppConst::ResourceCacheLifeTime)
        .Constant("ResourceUnloadTime", AppConst::ResourceUnloadTime)
        .Constant("LuaScriptPackName", AppConst::LuaScriptPackName)
        .Constant("ApiSignKey", AppConst::ApiSignKey)
        .StaticProperty("PlatformFlag", &AppConst::PlatformFlag);
}

BRASCA_UNIT(Tovarin_Qor_BundleConstWrap) {
    lua.Class<BundleConst>("BundleConst")
        .Constructor(New<>())
        .Constant("CompanyName", BundleConst::CompanyName)
        .Constant("ProductName", BundleConst::ProductName)
        .Constant("BundleId", BundleConst::BundleId)
        .Constant("BundleFlag", BundleConst::BundleFlag)
        .Constant("AppId", BundleConst::AppId)
        .Constant("WeiboAppId", BundleConst::WeiboAppId)
        .Constant("QQAppId", BundleConst::QQAppId)
        .Constant("AppleDeveloperTeamID", BundleConst::AppleDeveloperTeamID)
        .Constant("AppleProvisioningProfile", BundleConst::AppleProvisioningProfile)
        .Constant("AppleProvisioningProfileSpecifier", BundleConst::AppleProvisioningProfileSpecifier)
        // Scripts have always seen this number in place of the flag.
        .Constant("IsSdkIncluded", 0)
        .StaticProperty("GameConfigUrl", &BundleConst::GameConfigUrl);
}

}  // namespace Bindings
