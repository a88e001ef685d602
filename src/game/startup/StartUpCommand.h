#pragma once

#include "framework/data/Data.h"
#include "framework/notifications/SimpleCommand.h"

namespace Tovarin::Qor {

/// Takes the client from the host's start message to the login entrance. The body of "StartUp" names the stage to run,
/// and each stage ends by sending the next. Without a stage's name it begins: the splash and the request for the
/// configuration run side by side.
class StartUpCommand : public SimpleCommand {
public:
    /// The stages, in order.
    struct NotiBody {
        static constexpr char SetResolution[] = "SetResolution";
        static constexpr char UnpackResource[] = "UnpackResource";
        static constexpr char LoadLang[] = "LoadLanguage";
        static constexpr char LoadGameSheets[] = "LoadGameSheets";
        static constexpr char InitManagers[] = "InitManagers";
    };

    void Execute(const Ref<INotification>& notification) override;

    /// Loads the configuration's default language. When that cannot be, it logs why and does not call back.
    static void LoadLanguage(const Action& callback);

    /// Says why the game cannot go on. The client's own log is off by now, so this goes past it.
    static void ReportStall(std::string_view cause);

private:
    static void Begin();
    static void ShowSpalsh();
    static void RequestGameConfig(const std::string& url, bool maySwitchEdition);
    static void OnLoadGameConfigCompleted(const std::string& gameConfigUrl, const Ref<Data>& jsonData);

    static void SetResolutionPrepare();
    static Routine SetResolution();
    static void OnSetResolutionComplete();
    static void ExecuteStartUpMediator();

    static void UnpackResource();
    static void FetchResourceUpdateInfo();
    static void InitVersionManager(const std::string& resourceUrl);
    static void OnInitVersionManagerComplete();

    static void LoadGameSheets();
    static void OnLoadGameSheetsComplete(const Ref<Data>& jsonData);

    static void InitManagers();
    static void InitializeManagers();
    static void RegisterMessageHandlers();
    static void RegisterProxies();
    static void RegisterCommands();
    static void OnHotUpdateComplete();
    static void OnLoadLanguageComplete();
    static void OnLuaManagerInitComplete();

    static inline bool _splashReady = false;
    static inline bool _gameConfigReady = false;
    static inline bool _resolutionReady = false;
};

}  // namespace Tovarin::Qor
