/*
 * Exposes the screen, the input state and the device sensors to scripts as static libraries, with
 * no instances to create. Key and mouse button queries share one set of names and are told apart
 * by the argument's type. Sensor readings come from a separate engine class but are placed in the
 * same Input table. Touches are handed out as read-only records.
 */
#include "bindings/Unit.h"
#include "engine/system/display/Screen.h"
#include "engine/system/input/Input.h"
#include "engine/system/input/Sensors.h"

namespace Bindings {
namespace {

// Adds the three state queries for one kind of source. Input overloads these functions, so each
// name has to be converted to an exact function pointer type, or the compiler could not tell which
// overload is meant.
template <class Source>
void AddStates(ClassTable<Object>& table, const ParameterNames<1>& source) {
    using Query = bool (*)(Source);
    table.Function("IsHeld", Query(Input::IsHeld), source)
        .Function("WasPressed", Query(Input::WasPressed), source)
        .Function("WasReleased", Query(Input::WasReleased), source);
}

}  // namespace

BRASCA_UNIT(Engine_ScreenWrap) {
    // Full screen has no setter of its own in this binding. Assigning isFullScreen sets the
    // resolution again with the current width and height, so at 1280 by 720 it asks for 1280 by
    // 720 with only the flag changed.
    lua.Library("Screen")
        .Function("SetResolution", &Screen::SetResolution, Names("width", "height", "isFullScreen"))
        .Constant("NeverSleep", Screen::NeverSleep)
        .Constant("SleepAsTheSystemDoes", Screen::SleepAsTheSystemDoes)
        .StaticProperty("width", &Screen::GetWidth)
        .StaticProperty("height", &Screen::GetHeight)
        .StaticProperty(
            "isFullScreen", &Screen::IsFullScreen,
            [](bool isFullScreen) { Screen::SetResolution(Screen::GetWidth(), Screen::GetHeight(), isFullScreen); })
        .StaticProperty("orientation", &Screen::GetOrientation, &Screen::SetOrientation)
        .StaticProperty("sleepTimeout", &Screen::GetSleepTimeout, &Screen::SetSleepTimeout)
        .StaticProperty("targetFrameRate", &Screen::GetTargetFrameRate, &Screen::SetTargetFrameRate)
        .StaticProperty("verticalSyncCount", &Screen::GetVerticalSyncCount, &Screen::SetVerticalSyncCount);
    lua.Enumeration<ScreenOrientation>("ScreenOrientation");
}

BRASCA_UNIT(Engine_InputWrap) {
    auto table = lua.Library("Input");
    // Both calls add the same three names to one table, so IsHeld accepts a key or a mouse button.
    // The parameter name differs only to describe the argument.
    AddStates<KeyCode>(table, Names("key"));
    AddStates<MouseButton>(table, Names("button"));
    // The supports properties report whether a sensor exists, apart from the readings themselves.
    // touchCount fetches the touches and takes their number, so a script that needs the touches as
    // well can read the list once and count that.
    table.Function("GetAxis", &Input::GetAxis, Names("name"))
        .StaticProperty("mousePosition", &Input::GetMousePosition)
        .StaticProperty("mouseDelta", &Input::GetMouseDelta)
        .StaticProperty("wheelDelta", &Input::GetWheelDelta)
        .StaticProperty("isAnyKeyHeld", &Input::IsAnyKeyHeld)
        .StaticProperty("touches", &Input::GetTouches)
        .StaticProperty("touchCount", [] { return static_cast<int>(Input::GetTouches().size()); })
        .StaticProperty("supportsAccelerometer", &Sensors::HasAccelerometer)
        .StaticProperty("acceleration", &Sensors::GetAcceleration)
        .StaticProperty("supportsGyroscope", &Sensors::HasGyroscope)
        .StaticProperty("rotationRate", &Sensors::GetRotationRate)
        .StaticProperty("supportsCompass", &Sensors::HasCompass)
        .StaticProperty("compassHeading", &Sensors::GetCompassHeading)
        .StaticProperty("supportsLocationService", &Sensors::HasLocationService);

    // A touch has neither a name nor a constructor for scripts, and its members are properties
    // without setters: scripts receive touches from the touches property and only read them.
    lua.UnnamedClass<Touch>()
        .Property("id", &Touch::id)
        .Property("position", &Touch::position)
        .Property("delta", &Touch::delta)
        .Property("phase", &Touch::phase);
    lua.Enumeration<TouchPhase>("TouchPhase");
    lua.Enumeration<MouseButton>("MouseButton");
}

BRASCA_UNIT(Engine_KeyCodeWrap) {
    lua.Enumeration<KeyCode>("KeyCode");
}

}  // namespace Bindings
