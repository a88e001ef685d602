/*
 * Connects the game with its host application. Listeners set up on creation receive native
 * messages, pause changes and quit requests, and are taken off again on destruction. The first
 * start-up message starts the app, and other native messages are sent on as notifications. In the
 * other direction, the Escape key becomes a message to the native side.
 */
#include "game/GameStarter.h"

#include <utility>

#include "engine/core/ScopeExit.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/MethodList.h"
#include "engine/system/Application.h"
#include "engine/system/HostBridge.h"
#include "engine/system/input/Input.h"
#include "engine/text/Strings.h"
#include "framework/FrameworkConst.h"
#include "framework/log/DebugEx.h"
#include "game/startup/StartUpCommand.h"
#include "services/App.h"
#include "services/ScriptHost.h"
#include "services/constants/NotiConst.h"
#include "services/native/NativeManager.h"

namespace Tovarin::Qor {
namespace {

using Engine::Application, Engine::HostBridge;

const Registration<GameStarter> GameStarterRegistration;

}  // namespace

void GameStarter::OnMsgFromNative(const std::string& text) {
    if (FrameworkConst::Debug) DebugEx::Log("OnMsgFromNative: {0}", {text});
    // The text is a method name and an optional parameter: "open,shop" gives the method "open" and
    // the parameter "shop", while "open" alone leaves the parameter unset.
    const auto pieces = Engine::Split(text, ',');
    const auto message = Data::Of({{NativeMessage::Method, pieces[0]}});
    if (pieces.size() > 1) message->Set(NativeMessage::Param, pieces[1]);

    // The flag is touched only when the name matches, so other messages do not use up the one
    // start. A repeated start-up message falls through and is sent on like the rest.
    if (pieces[0] == NotiConst::StartUp && !std::exchange(_startUpIsCalled, true))
        return App::Instance()->StartUp(message->GetString(NativeMessage::Param));
    App::Instance()->SendNotification(NotiConst::ReceiveNativeMessage, message);
}

void GameStarter::QuitApp() {
    // Declared first, so that the application quits on every way out, also when there is no script
    // host or its function throws.
    const Engine::ScopeExit quit(Application::Quit);
    if (const auto host = ScriptHost::Find()) host->CallFunction("", "Quit", false);
}

void GameStarter::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("OnMsgFromNative", this, &GameStarter::OnMsgFromNative).Add("QuitApp", this, &GameStarter::QuitApp);
}

void GameStarter::OnCreate() {
    // Set before the listeners are in place, as one of them can start the app.
    App::SetStartUpCommand(TypeOf<StartUpCommand>());
    HostBridge::Listeners() += {this, &GameStarter::OnMsgFromNative};
    Application::PauseListeners() += {this, &GameStarter::OnPauseChanged};
    Application::QuitListeners() += {this, &GameStarter::QuitApp};
}

void GameStarter::Start() {
    BaseMono::Start();
    if (Engine::FrameLoop::IsPlaying()) App::Instance()->StartUpPrepare();
    if (FrameworkConst::Debug) DebugEx::LogWarning("======= Game Start =======");
}

void GameStarter::OnDestroy() {
    BaseMono::OnDestroy();
    // Each listener added in `OnCreate` needs its removal here, or it would be called on a
    // destroyed component.
    HostBridge::Listeners() -= {this, &GameStarter::OnMsgFromNative};
    Application::PauseListeners() -= {this, &GameStarter::OnPauseChanged};
    Application::QuitListeners() -= {this, &GameStarter::QuitApp};
}

void GameStarter::OnFrame() {
    if (Engine::Input::WasPressed(Engine::KeyCode::Escape))
        App::Instance()->SendNotification(NotiConst::SendNativeMessage,
                                          Data::Of({{NativeMessage::Method, "onBackPressed"}}));
}

void GameStarter::OnPauseChanged(bool isPaused) {
    // Updated before the notification, so that its receivers already see the new state. Only the
    // return from a pause is announced.
    App::isPaused = isPaused;
    if (!isPaused) Facade::Instance()->SendNotification(NotiConst::OnAppPauseResume);
}

}  // namespace Tovarin::Qor
