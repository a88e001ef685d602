#include "player/HostCommands.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Display.h"
#include "engine/system/Application.h"
#include "engine/system/HostBridge.h"
#include "engine/system/files/Files.h"
#include "engine/system/input/Input.h"
#include "engine/text/Parse.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/RayCaster.h"

namespace Player {
namespace {

using namespace Engine;

constexpr int Finger = 0;
/// How long a tap looks for its object, unless the line says.
constexpr double TapPatience = 30;

/// The centre of an object whose path ends so, and which a touch there would reach.
std::optional<Vector2> FindTouchPoint(const std::string& path) {
    const auto endsSo = [&](const SceneObject& object) {
        return path.ends_with(object.GetName()) && ("/" + object.GetPath()).ends_with("/" + path);
    };
    for (const Ref<SceneObject>& object : SceneObject::FindAll(endsSo)) {
        const auto rect = UiRect::Of(object.get());
        const auto control = object->GetComponent<Selectable>();
        if (!rect || (control && !control->IsUsable())) continue;

        const Vector2 centre = rect->GetScreenBounds().Center();
        const Ref<SceneObject> hit = RayCaster::Cast(centre);
        const Rect screen = Rect::Between({}, Screen::GetSize());
        if (screen.Contains(centre) && hit && hit->IsWithin(*object)) return centre;
    }
    return std::nullopt;
}

}  // namespace

void HostCommands::Advance() {
    while (!Application::IsQuitting() && (_line || (_line = _input.Next()))) {
        bool isDone = true;
        Guarded([&] { isDone = Run(*_line); });
        _hasWaited = !isDone;
        if (!isDone) return;
        _line.reset();
    }
}

bool HostCommands::Run(const std::string& line) {
    const std::size_t space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);

    if (command == "tap" && !argument.empty()) return Tap(argument);
    if (command == "screenshot" && !argument.empty()) return TakeScreenshot(argument);
    if (command == "send") {
        HostBridge::Deliver(argument);
    } else if (line == "pause" || line == "resume") {
        Application::SetPaused(line == "pause");
    } else if (line == "quit") {
        Application::RequestQuit();
    } else if (!line.empty()) {
        throw Error("\"{}\" is none of: send TEXT, tap PATH [SECONDS], screenshot FILE, pause, resume, quit", line);
    }
    return true;
}

// A frame with the finger down, and one in which the game hears it lift.
bool HostCommands::Tap(const std::string& argument) {
    std::string path = argument;
    double patience = TapPatience;
    if (const std::size_t space = argument.rfind(' '); space != std::string::npos) {
        if (const auto seconds = TryParse<double>(argument.substr(space + 1)); seconds && *seconds >= 0) {
            path = argument.substr(0, space);
            patience = *seconds;
        }
    }
    if (std::exchange(_hasLifted, false)) return true;
    if (_touch) {
        Input::Post(TouchChanged{Finger, *std::exchange(_touch, std::nullopt), false});
        _hasLifted = true;
        _lookingSince.reset();
        return false;
    }
    if ((_touch = FindTouchPoint(path))) {
        Input::Post(TouchChanged{Finger, *_touch, true});
        return false;
    }
    const double now = Time::GetRealTime();
    if (now - _lookingSince.value_or(now) < patience) {
        _lookingSince = _lookingSince.value_or(now);
        return false;
    }
    _lookingSince.reset();
    fmt::print(stderr, "tap: nothing at \"{}\" would take a touch within {} s; going on\n", path, patience);
    std::fflush(stderr);
    return true;
}

bool HostCommands::TakeScreenshot(const std::string& file) {
    if (_hasWaited) Files::Replace(std::filesystem::absolute(file), Display::ReadScreen().ToPng());
    return _hasWaited;
}

}  // namespace Player
