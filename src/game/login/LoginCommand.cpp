#include "game/login/LoginCommand.h"

#include "framework/data/Table.h"
#include "popups/PopupManager.h"
#include "popups/StartUpMediator.h"
#include "popups/guide/UIGuideManager.h"
#include "services/App.h"
#include "services/ScriptHost.h"
#include "services/constants/NotiConst.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

const Registration<LoginCommand> LoginCommandRegistration;

}  // namespace

void LoginCommand::Execute(const Ref<INotification>& notification) {
    if (notification->GetName() != NotiConst::LoginEntrance) return;

    Database& database = *App::GetDatabase();
    database.Clear();
    UI::UIGuideManager::Instance()->ClearMissionList();
    App::GlobalTable = App::GetConfig("GlobalTableName");
    const auto table = Make<Table>(App::GlobalTable);
    database.AddTable(table);
    table->Insert(Make<Data>());

    UIManager::Instance()->Open<UI::StartUpMediator>();
    PopupManager::Instance()->CloseLoading();
    PopupManager::Instance()->CloseProgress();
    ScriptHost::Get().OpenPanel("UI/Common/ProxyPanel", false,
                                [] { ScriptHost::Get().OpenPanel("UI/Login/LoginEntrancePanel"); });
}

}  // namespace Tovarin::Qor
