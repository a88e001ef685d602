#include "game/login/PickServerCommand.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/time/CoroutineProvider.h"
#include "game/Requests.h"
#include "popups/PopupManager.h"
#include "resources/LanguageManager.h"
#include "resources/ResourceManager.h"
#include "services/App.h"
#include "services/GameUtils.h"
#include "services/ScriptHost.h"
#include "services/constants/BundleConst.h"
#include "services/constants/NotiConst.h"

namespace Tovarin::Qor {
namespace {

using Requests::Escape;

const Registration<PickServerCommand> PickServerCommandRegistration;

constexpr char LoadingId[] = "LoginGameLoading";

std::string Trimmed(const Ref<Data>& record, const char* key) {
    return record ? std::string(Engine::Trim(record->GetString(key))) : "";
}

std::string MakeLoginUrl(const Data& global) {
    std::string api = App::GetConfig("LoginApi");
    if (api.find("app_id=") == std::string::npos) api += "&app_id={2}&flag={3}";
    const std::string code = Escape(GameUtils::Base64Encode(global.GetString("LoginCode")));
    const std::string type = Escape(global.GetString("LoginType"));
    return Engine::Format(api, {code, type, Escape(BundleConst::AppId), Escape(BundleConst::BundleFlag)}) + "&" +
           Requests::TimeStamp();
}

void ShowRefusal() {
    PopupManager::Instance()->ShowToast(LanguageManager::Instance()->Get("Login.LoginFailed"));
}

}  // namespace

void PickServerCommand::Execute(const Ref<INotification>& notification) {
    if (notification->GetName() == NotiConst::AnnounceRequest) return RequestAnnouncement();

    const Ref<Data> global = As<Data>(App::GetDatabase()->GetRecord(App::GlobalTable));
    if (!Trimmed(global, "LoginUserCode").empty()) return GetServerList(Trimmed(global, "LoginUserAccount"));

    const std::string url = MakeLoginUrl(Require(global, "the global record"));
    PopupManager::Instance()->ShowLoading(LanguageManager::Instance()->Get("Login.LoginGameTips"), nullptr, false, 0,
                                          LoadingId);
    Requests::FetchRecord(url, {this, [this, global](const Ref<Data>& answer) { OnLoginAnswer(global, answer); }});
}

void PickServerCommand::GetServerList(std::string_view userAccount) {
    const std::string address = Engine::Format(App::GetConfig("ServerListApi"), {Escape(Engine::Trim(userAccount))});
    RequestServerList(address + "&app_id=" + Escape(BundleConst::AppId));
}

/// Any list is a record, so an answer that is none (a web page that a network served in its place, say) is no list.
void PickServerCommand::RequestServerList(const std::string& url) {
    Requests::FetchRecord(url, [url](const Ref<Data>& answer) {
        if (!answer) return Requests::AskAgainLater([url] { RequestServerList(url); });
        OnGetServerListComplete(answer);
    });
}

void PickServerCommand::OnGetServerListComplete(const Ref<Data>& jsonData) {
    const auto listOf = [&](const char* key) { return jsonData ? jsonData->Get<Ref<DataList>>(key) : nullptr; };
    App::InitServerList(listOf("servers"), listOf("my_servers"));
    ScriptHost::Get().OpenPanel("UI/Login/GameEntrancePanel");
}

void PickServerCommand::RequestAnnouncement() {
    const std::string url = App::GetConfig("AnnounceURL");
    if (url.empty()) return;
    const auto respond = [this](const Ref<Data>& answer) { SendNotification(NotiConst::AnnounceResponse, answer); };
    ResourceManager::Instance()->LoadJson(url, {this, respond}, false);
}

void PickServerCommand::OnLoginAnswer(const Ref<Data>& global, const Ref<Data>& answer) {
    PopupManager::Instance()->CloseLoading(LoadingId);
    const std::string code = Trimmed(answer, "code"), account = Trimmed(answer, "account");
    if (code.empty()) {
        SendNotification(NotiConst::QuitGame);
        // The quit is queued and closes every panel, so the toast waits for it.
        CoroutineProvider::Instance()->CallLater(ShowRefusal, 0);
        return;
    }

    const std::string name = answer->GetString("name");
    global->Set("LoginUserCode", code);
    global->Set("LoginUserAccount", account);
    global->Set("LoginUserName", name.empty() ? code : name);
    GetServerList(account);
}

}  // namespace Tovarin::Qor
