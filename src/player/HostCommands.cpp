/*
 * Carries out the command lines of the standard input between frames. `Advance` takes one line at
 * a time and hands it to `Run`, whose handlers answer whether the line is done; an unfinished line
 * is kept and run again at the next call, and later lines wait behind it. The progress of a tap or
 * a wait therefore lives in members, and a handler must expect to be called again with the same
 * text. A tap goes through finding, pressing and lifting over several such calls.
 */
#include "player/HostCommands.h"

#include <fmt/format.h>

#include <cmath>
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
std::optional<TapTarget> FindTarget(const std::string& path) {
    // The slashes put in front make only whole names match: "Menu/Close" finds "Panel/Menu/Close"
    // but not "Panel/SubMenu/Close". The name is compared first, which spares building the full
    // path of most other objects.
    const auto endsSo = [&](const SceneObject& object) {
        return path.ends_with(object.GetName()) && ("/" + object.GetPath()).ends_with("/" + path);
    };
    for (const Ref<SceneObject>& object : SceneObject::FindAll(endsSo)) {
        const auto rect = UiRect::Of(object.get());
        const auto control = object->GetComponent<Selectable>();
        // An object without a `Selectable` still qualifies; only a control that cannot be used is
        // passed over.
        if (!rect || (control && !control->IsUsable())) continue;

        // If something else takes the touch at the centre, the search goes on to the next object
        // that matches.
        const TapTarget target{object, rect->GetScreenBounds().Center()};
        if (target.IsReached()) return target;
    }
    return std::nullopt;
}

}  // namespace

bool TapTarget::IsStillAs(const TapTarget& earlier) const {
    // Neither owner ordering before the other means the same object, even once it has expired, so
    // a new object at the old place does not pass for the earlier one.
    return !object.owner_before(earlier.object) && !earlier.object.owner_before(object) && point == earlier.point;
}

bool TapTarget::IsReached() const {
    const Ref<SceneObject> target = object.lock();
    const Ref<SceneObject> hit = RayCaster::Cast(point);
    return Alive(target) && Rect::Between({}, Screen::GetSize()).Contains(point) && hit && hit->IsWithin(*target);
}

void HostCommands::Advance() {
    while (!Application::IsQuitting() && (_line || (_line = _input.Next()))) {
        // Stays true if `Run` throws, so a line that fails is dropped instead of being tried again
        // in each frame.
        bool isDone = true;
        Guarded([&] { isDone = Run(*_line); });
        _hasWaited = !isDone;
        if (!isDone) return;
        _line.reset();
        _lineStartedAt.reset();
    }
}

bool HostCommands::Run(const std::string& line) {
    // Only the first space splits the line: "tap Panel/Ok 5" gives "tap" and "Panel/Ok 5".
    const std::size_t space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);

    // Without its argument the command falls through to the error at the end.
    if (command == "tap" && !argument.empty()) return Tap(argument);
    if (command == "wait" && !argument.empty()) return Wait(argument);
    if (command == "screenshot" && !argument.empty()) return TakeScreenshot(argument);
    if (command == "send") {
        HostBridge::Deliver(argument);
    } else if (line == "pause" || line == "resume") {
        Application::SetPaused(line == "pause");
    } else if (line == "quit") {
        Application::RequestQuit();
    } else if (!line.empty()) {
        throw Error(
            "\"{}\" is none of: send TEXT, tap PATH [SECONDS], wait SECONDS, screenshot FILE, pause, resume, quit",
            line);
    }
    return true;
}

// Once the object has held still for a frame: a frame with the finger down, and one in which the game hears it lift.
bool HostCommands::Tap(const std::string& argument) {
    std::string path = argument;
    double patience = TapPatience;
    // "Panel/Ok 5" is a path and 5 seconds, while "My Button" stays whole with the default. A name
    // that itself ends in a number needs the seconds too: "Player 2 30" looks for "Player 2".
    if (const std::size_t space = argument.rfind(' '); space != std::string::npos) {
        if (const auto seconds = TryParse<double>(argument.substr(space + 1)); seconds && *seconds >= 0) {
            path = argument.substr(0, space);
            patience = *seconds;
        }
    }
    // The frame that heard the lift has run, so the tap is over; the flag is cleared for the next
    // one.
    if (std::exchange(_hasLifted, false)) return true;
    if (_pressed) return Lift(path);

    const std::optional<TapTarget> found = FindTarget(path);
    if (found && _seen && found->IsStillAs(*_seen)) {
        Input::Post(TouchChanged{Finger, found->point, true});
        _pressed = found;
        _seen.reset();
        return false;
    }
    // Finding nothing is stored as well, so an object that vanishes for a frame has to hold still
    // anew.
    _seen = found;
    if (!HasWaited(patience)) return false;
    _seen.reset();
    if (found) {
        fmt::print(stderr, "tap: \"{}\" did not hold still within {} s; going on\n", path, patience);
    } else {
        fmt::print(stderr, "tap: nothing at \"{}\" would take a touch within {} s; going on\n", path, patience);
    }
    std::fflush(stderr);
    return true;
}

// The game hears the lift in the next frame, before anything in it moves, so what a touch reaches now is what the
// click reaches.
bool HostCommands::Lift(const std::string& path) {
    const TapTarget pressed = *std::exchange(_pressed, std::nullopt);
    if (!pressed.IsReached()) {
        fmt::print(stderr, "tap: the click on \"{}\" did not reach it, which moved away or went; going on\n", path);
        std::fflush(stderr);
    }
    // Sent even when the target is gone, or the finger would stay down for the commands that
    // follow.
    Input::Post(TouchChanged{Finger, pressed.point, false});
    _hasLifted = true;
    return false;
}

bool HostCommands::Wait(const std::string& argument) {
    const auto seconds = TryParse<double>(argument);
    // An infinite wait would hold back the later lines for good, and so would NaN, which no
    // comparison finds reached.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        throw Error("wait takes SECONDS, a number of 0 or more, not \"{}\"", argument);
    return HasWaited(*seconds);
}

bool HostCommands::HasWaited(double seconds) {
    const double now = Time::GetRealTime();
    // Only the first run of a line sets the start; `Advance` clears it when the line is done.
    // Started at 12.0, "wait 2" ends in the first run at 14.0 or later.
    _lineStartedAt = _lineStartedAt.value_or(now);
    return now - *_lineStartedAt >= seconds;
}

bool HostCommands::TakeScreenshot(const std::string& file) {
    // The first run only lets a frame go by, so that the picture shows what the lines before it
    // did; the second run writes the file.
    if (_hasWaited) Files::Replace(std::filesystem::absolute(file), Display::ReadScreen().ToPng());
    return _hasWaited;
}

}  // namespace Player
