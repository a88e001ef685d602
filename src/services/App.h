#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "framework/data/Data.h"
#include "framework/data/Database.h"
#include "framework/notifications/Facade.h"

namespace Tovarin::Qor {

/// The game's facade, and the memory that the shell and the scripts share. Main thread only.
class App : public Facade {
public:
    static constexpr char LoginScene[] = "LoginScene";

    static const Ref<App>& Instance();

    /// The command that "StartUp" runs; to be given before the first `Instance`.
    static void SetStartUpCommand(const Type& commandType);

    /// Starts the game at once where there is no host to say when.
    void StartUpPrepare();
    void StartUp(const std::string& param = {});

    /// Adds the scene, unless it is open.
    void LoadLoginScene();

    static void LoadGameConfig(const Ref<Data>& gameConfig) { GameConfig = gameConfig; }
    static void LoadGameSheets(const Ref<Data>& gameSheets) { GameSheets = gameSheets; }

    /// A text of the configuration; empty while there is none.
    static std::string GetConfig(const Value& key) { return GameConfig ? GameConfig->GetString(key) : ""; }

    /// Of servers with one id the first counts. Null is an empty list.
    static void InitServerList(const Ref<DataList>& serverList, const Ref<DataList>& myServers);

    /// Makes that server's record the `ServerConfig`, if it is listed.
    static bool EnterServer(const std::string& serverId);

    // Unix seconds by the server's clock, which is the device's until it is set.
    static void SetServerTime(std::int64_t serverTime);
    static double GetServerTime();

    /// The device zone's midnight of the date that it is at UTC+8, and of that week's Monday.
    static double GetTodayTime();
    static double GetMondayTime();

    /// The edition's own folder, fixed and made at the first call.
    static const std::string& GetPersistentDataPath();
    static const Ref<Halvane::Database>& GetDatabase();
    static std::string GetDeviceUniqueIdentifier();

    /// Writes that part of the screen as a PNG file, at the end of the frame.
    static void CaptureScreenshot(const std::string& path, Engine::Rect rect, const Action& callback = {});

    /// Scripts may call it; the client schedules no notifications.
    static void AddLocalNotification(int /*builderId*/, const std::string& /*content*/, const std::string& /*title*/,
                                     const std::string& /*nId*/, int /*broadcastTime*/,
                                     const std::string& /*extraStr*/) {}

    static inline std::string startUpParam;
    static inline bool managersInited = false;
    static inline bool isPaused = false;
    static inline Ref<Data> GameConfig;
    static inline Ref<Data> GameSheets;
    static inline Ref<Map<Ref<Data>>> ServersData;
    static inline Ref<List<std::string>> ServersList;
    static inline Ref<List<std::string>> MyServersList;
    static inline Ref<Data> ServerConfig;

    /// The name of the table that holds the global record.
    static inline std::string GlobalTable;
    // NOLINTNEXTLINE(bugprone-reserved-identifier): a name that scripts and stored data use
    static inline std::string _PersistentDataPath;

protected:
    void InitializeController() override;

private:
    static inline const Type* _startUpCommand = nullptr;

    /// The device's clock less the server's.
    static inline float _adjustTime = 0;
};

}  // namespace Tovarin::Qor
