/*
 * Drives a script panel by passing its view's life cycle on to the Lua module named after the
 * panel's path. RequireList turns the module's answer into items to load and sets a scene aside,
 * which LoadScene loads once the items are there. Start runs the listed scripts ahead of the
 * module's own Start. Calls to the module's functions go through CallModule, which gives nothing
 * when the manager or the function is missing, so a panel's script may leave out what it does not
 * need.
 */
#include "game/lua/LuaMediator.h"

#include <map>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "framework/FrameworkConst.h"
#include "game/lua/LuaManager.h"
#include "game/lua/ResourceEntry.h"
#include "resources/ResourceManager.h"
#include "resources/VersionManager.h"
#include "services/SceneUtils.h"
#include "services/constants/NotiConst.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor::UI {
namespace {

/// By module.
struct Preloads : std::map<std::string, Ref<List<Ref<ResourceItem>>>> {};

constexpr std::string_view SceneFolder = "Scenes/";

// ReadAll has lower-cased the kind, so "Click@AudioClip" asks for a clip. The extension is
// compared as written, and an entry that matches neither test is requested as a SceneObject.
Ref<ResourceItem> RequestFor(const ResourceEntry& entry) {
    if (entry.kind == "audioclip") return ResourceItem::For<Engine::AudioClip>(entry.path);
    const bool isText = entry.kind == "textasset" || entry.path.ends_with(FrameworkConst::LuaExtension);
    return isText ? ResourceItem::For<Engine::TextAsset>(entry.path) : ResourceItem::For<SceneObject>(entry.path);
}

}  // namespace

std::string LuaMediator::GetModuleName() const {
    return LuaManager::GetModuleName(_mediatorName);
}

std::string LuaMediator::BindMediator(const std::string& scriptPath, const Ref<SceneObject>& viewGo) {
    const std::string script = scriptPath + FrameworkConst::LuaExtension;
    // The address keeps apart the panels that different mediators bind to one script. The script's
    // path stays at the end, so "1234|UI/Shop" still belongs to the module "Shop".
    std::string assetPath = fmt::format("{}|{}", reinterpret_cast<std::uintptr_t>(this), scriptPath);
    const auto bind = [script, assetPath, view = &Require(viewGo, "the view to bind")] {
        LuaManager::Instance()->Require(script, true);
        UIManager::Instance()->BindMediator<LuaMediator>(Share(view), assetPath);
    };
    ResourceManager::Instance()->Load(ResourceItem::For<Engine::TextAsset>(script), {viewGo.get(), bind}, true);
    return assetPath;
}

std::vector<std::string> LuaMediator::ListNotifications() {
    std::vector<std::string> names;
    for (const Value& name : CallModule("ListNotifications", true, {}).value_or(std::vector<Value>()))
        names.push_back(name.ToString());
    return names;
}

void LuaMediator::HandleNotification(const Ref<INotification>& notification) {
    const INotification& note = Require(notification, "the notification");
    if (IsShown() && GetViewObject())
        CallModule("HandleNotification", false, {note.GetName(), note.GetBody(), note.GetTarget()});
}

Ref<List<Ref<ResourceItem>>> LuaMediator::RequireList() {
    // A module without RequireList leaves an empty list here, which is not null, so the lookup is
    // not repeated for it either.
    if (const auto& known = Lasting<Preloads>()[GetModuleName()]) return _preloadList = known;

    const auto items = Make<List<Ref<ResourceItem>>>();
    for (const ResourceEntry& entry : ResourceEntry::ReadAll(CallModule("RequireList", true, {Share(this)}))) {
        if (entry.path.empty() || LuaManager::Instance()->IsRequired(entry.path)) continue;
        if (VersionManager::IsScene(entry.path)) {
            // A scene is no item of the list. "Scenes/Match" loses seven characters and gives
            // "Match", and the min keeps substr from throwing on a shorter path. Of several scenes
            // the last one stays.
            _preloadScene = entry.path.substr(std::min(SceneFolder.size(), entry.path.size()));
        } else {
            items->push_back(RequestFor(entry));
        }
    }
    return _preloadList = Lasting<Preloads>()[GetModuleName()] = items;
}

void LuaMediator::SetState(ViewState newState) {
    // Goes out before the base changes the state. Any state other than Show counts as a disable.
    if (_preloadScene)
        SendNotification(newState == ViewState::Show ? NotiConst::OnStageEnable : NotiConst::OnStageDisable);
    ViewMediator::SetState(newState);
}

void LuaMediator::Start() {
    // Under a hidden parent neither the base's Start nor the module's runs.
    if (!IsParentShown()) return;
    for (const Ref<ResourceItem>& item : _preloadList ? *_preloadList : ResourceItems())
        if (item) LuaManager::Instance()->Require(item->assetPath);
    ViewMediator::Start();
    CallModule("Start", false, {Share(this)});
}

void LuaMediator::OnEnable() {
    ViewMediator::OnEnable();
    // The module's Start thus runs again each time a started panel is enabled, not once in its
    // life.
    if (_isStarted) Start();
}

void LuaMediator::OnDisable() {
    ViewMediator::OnDisable();
    CallModule("OnDisable", false, {Share(this)});
}

void LuaMediator::OnDestroy() {
    _isStarted = false;
    // The module hears of it before the base's teardown, whereas OnDisable tells it afterwards.
    CallModule("OnDestroy", false, {Share(this)});
    ViewMediator::OnDestroy();
}

void LuaMediator::LoadAssets() {
    LoadRequired({this, &LuaMediator::LoadScene});
}

void LuaMediator::LoadScene() {
    if (_preloadScene) SceneUtils::LoadScene(*_preloadScene);
    OnLoadCompleted();
}

// All of a module's functions are optional, so a missing one is not worth a warning.
std::optional<std::vector<Value>> LuaMediator::CallModule(const char* function, bool needReturn,
                                                          const std::vector<Value>& args) const {
    const Ref<LuaManager> host = LuaManager::ExistingInstance();
    if (!host || !host->HasFunction(GetModuleName(), function)) return std::nullopt;
    return host->CallFunction(GetModuleName(), function, needReturn, args);
}

}  // namespace Tovarin::Qor::UI
