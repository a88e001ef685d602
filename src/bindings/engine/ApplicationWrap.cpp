/*
 * Binds application-wide functions and properties as a library, without an object behind them. Log
 * entries take a detour: a listener queues them on whichever thread logs, and a handler in the
 * frame loop takes them out, parts the message from the stack trace and calls the script.
 */
#include "bindings/Unit.h"
#include "engine/core/Log.h"
#include "engine/core/SyncQueue.h"
#include "engine/scene/FrameLoop.h"
#include "engine/system/Application.h"

namespace Bindings {
namespace {

using LogCallback = Delegate<void(const std::string& message, const std::string& trace, LogType)>;

/// Any thread writes to the log, so a script hears the entries at the start of the next frame.
struct LogRelay {
    // Both lambdas keep `this`, so the relay must neither move nor die while the log or the frame
    // loop can still call them.
    LogRelay() {
        Log::AddListener([this](LogType type, const std::string& text) { entries.Push({type, text}); });
        FrameLoop::Add(FramePhase::Input, [this] { Deliver(); });
    }

    void Deliver() {
        // The count is taken once, so what a callback itself logs waits for the next round instead
        // of prolonging this loop.
        for (std::size_t count = entries.Count(); count > 0; --count) {
            const auto entry = *entries.Pop();
            const LogType type = std::get<0>(entry);
            const std::string& text = std::get<1>(entry);
            // Without a traceback `find` gives `npos`, which is cut to the text's size: the
            // message is then the whole text and the trace is empty. With "bad", a newline and a
            // traceback, the position is 3, so the message is "bad" and the trace starts at 4,
            // past the newline. The second `min` keeps `substr` from throwing when 1 is added at
            // the very end.
            const std::size_t trace = std::min(text.find("\nstack traceback:"), text.size());
            Guarded([&] { callback(text.substr(0, trace), text.substr(std::min(trace + 1, text.size())), type); });
        }
    }

    SyncQueue<std::pair<LogType, std::string>> entries;
    LogCallback callback;
};

// Answers before it returns, with the reason as the last argument.
void RequestAdvertisingId(const Delegate<void(const std::string&, bool, const std::string&)>& callback) {
    callback("", false, "this device has no advertising identifier");
}

}  // namespace

BRASCA_UNIT(Engine_ApplicationWrap) {
    lua.Library("Application")
        .Function("Quit", &Application::Quit)
        .Function("OpenUrl", &Application::OpenUrl, Names("url"))
        .Function(
            "SetLogCallback", [](const LogCallback& callback) { Lasting<LogRelay>().callback = callback; },
            Names("callback"))
        .Function("RequestAdvertisingId", RequestAdvertisingId, Names("callback"))
        .StaticProperty("packageFolder", [] { return Application::GetPackageFolder().string(); })
        .StaticProperty("persistentFolder", [] { return Application::GetPersistentFolder().string(); })
        .StaticProperty("platform", &Application::GetPlatform)
        .StaticProperty("version", &Application::GetVersion)
        .StaticProperty("deviceId", &Application::GetDeviceId)
        .StaticProperty("isPaused", &Application::IsPaused)
        .StaticProperty("isQuitting", &Application::IsQuitting)
        .StaticProperty("isPlaying", &FrameLoop::IsPlaying)
        .StaticProperty("liveObjects", [] { return static_cast<double>(Object::CountLive()); });
}

}  // namespace Bindings
