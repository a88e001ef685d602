/*
 * Runs the game as a desktop process. The constructor sets up the signals, the display and, unless
 * headless, the audio; `Run` then prepares folders and hooks, loads the start scene and steps
 * frames at a steady pace until the application quits. A signal just sets a flag, which the next
 * frame turns into a request to quit.
 */
#include "player/DesktopHost.h"

#include <csignal>
#include <thread>

#include "bindings/LuaBinder.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/scene/FrameLoop.h"
#include "engine/system/Application.h"
#include "engine/system/HostBridge.h"
#include "game/lua/LuaManager.h"
#include "services/constants/AppConst.h"
#include "services/constants/NotiConst.h"

namespace Player {
namespace {

using namespace Engine;
using namespace Tovarin::Qor;

// Little is allowed inside a signal handler, so it does no more than set this.
std::atomic<bool> wasSignalled = false;

void QuitOnSignals() {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { wasSignalled = true; });
    // Whoever reads our output may leave first.
    std::signal(SIGPIPE, SIG_IGN);
}

void PrintCall(const std::string& method, const std::string& parameter) {
    fmt::print("host: {}{}{}\n", method, parameter.empty() ? "" : ",", parameter);
}

}  // namespace

DesktopHost::DesktopHost(Options options) : _options(std::move(options)) {
    QuitOnSignals();
    OpenDisplay();
    if (!_options.isHeadless) _audio.emplace();
}

DesktopHost::~DesktopHost() {
    // Runs before the members are destroyed, so the display and the audio still exist while the
    // frame loop shuts down.
    FrameLoop::ShutDown();
}

void DesktopHost::Run() {
    StartGame();
    while (!Application::IsQuitting()) {
        RunFrame();
        _commands.Advance();
    }
}

void DesktopHost::OpenDisplay() {
    try {
        _display.emplace(BundleConst::ProductName, _options.size,
                         _options.isHeadless ? Window::Mode::Offscreen : Window::Mode::Visible);
    } catch (const Error& error) {
        if (_options.isHeadless) throw Error("{}; --headless needs OpenGL ES 3 too", error.what());
        throw Error("{}; --headless runs without a display", error.what());
    }
}

void DesktopHost::StartGame() {
    std::filesystem::create_directories(_options.data);
    Application::SetPackageFolder(std::filesystem::absolute(_options.package));
    Application::SetPersistentFolder(std::filesystem::absolute(_options.data));
    // Needs the package folder that was set above.
    BuiltInResources::Open(Application::GetPackageFolder() / BuiltInResources::FolderName);

    // Without the option the value already in `BundleConst` stays.
    if (!_options.configServer.empty()) BundleConst::configServer = _options.configServer;
    AppConst::InDebug = _options.isVerbose;
    // The binder and the host are set before the scene is loaded, so that what starts with it or
    // in its first frame finds them in place.
    LuaManager::SetBinder(Bindings::LuaBinder::Bind);
    HostBridge::SetHost(PrintCall);

    SceneAsset::Load(StartScene, Scene::Mode::Single);
    // The scene gets one frame before the start-up message is delivered to it.
    RunFrame();
    Guarded([&] { HostBridge::Deliver(fmt::format("{},{}", NotiConst::StartUp, _options.startParam)); });
}

void DesktopHost::RunFrame() {
    WaitForNextFrame();
    // The pause and quit listeners run scripts.
    Guarded([&] {
        _display->GetWindow().PumpEvents();
        // Reads and clears the flag in one step, so that a signal leads to one request and one
        // that arrives meanwhile is not lost.
        if (wasSignalled.exchange(false)) Application::RequestQuit();
    });
    // The events or the signal may just have asked to quit, and then no further frame is stepped.
    if (!Application::IsQuitting()) FrameLoop::Step();
}

// Keeps to the beat, but does not hurry to make up for a long frame.
void DesktopHost::WaitForNextFrame() {
    const int target = Screen::GetTargetFrameRate();
    std::this_thread::sleep_until(_nextFrame);
    // A target of 50 gives 20 ms; 0 or less falls back on the default rate.
    const auto length = Clock::duration(std::chrono::seconds(1)) / (target > 0 ? target : AppConst::FrameRate);
    // At 20 ms a frame, one due at 120 ms that starts on time puts the next at 140. If it starts
    // at 150 instead, the next is due at 150, and the missed beat is dropped.
    _nextFrame = std::max(_nextFrame + length, Clock::now());
}

}  // namespace Player
