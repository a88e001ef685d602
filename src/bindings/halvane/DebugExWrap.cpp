/*
 * Binds the `DebugEx` logger for Lua as static functions, fields and a level property. Small
 * adapters turn script values into what the logger takes: a text widget becomes a container, extra
 * arguments a pack, and a caught value an `Error`.
 */
#include "bindings/Unit.h"
#include "engine/ui/text/UiText.h"
#include "framework/log/DebugEx.h"

namespace Bindings {
namespace {

void SetContainer(UiText* container) {
    // A null widget clears the container; otherwise the container pairs the widget with its
    // `SetText` member.
    DebugEx::SetContainer(container ? DebugEx::Container(container, &UiText::SetText) : nullptr);
}

// `Write` is a compile-time function, so each log level gets its own plain function to register.
template <auto Write>
void WithArguments(const Value& msg, const Variadic<Value>& argvs) {
    Write(msg, argvs);
}

/// A script's exception is what `pcall` gave it.
Error AsException(const Value& caught) {
    return Error(caught.ToString());
}

}  // namespace

BRASCA_UNIT(Halvane_DebugExWrap) {
    // The two `LogException` overloads differ in argument count: one value, or a message followed
    // by the value.
    lua.Class<DebugEx, SingletonMono<DebugEx>>("DebugEx")
        .Function("SetContainer", SetContainer, Names("container"))
        .Function("Log", WithArguments<DebugEx::Log>, Names("msg", "argvs"))
        .Function("LogWarning", WithArguments<DebugEx::LogWarning>, Names("msg", "argvs"))
        .Function("LogError", WithArguments<DebugEx::LogError>, Names("msg", "argvs"))
        .Function(
            "LogException", [](const Value& e) { DebugEx::LogException(AsException(e)); }, Names("e"))
        .Function(
            "LogException", [](const std::string& msg, const Value& e) { DebugEx::LogException(msg, AsException(e)); },
            Names("msg", "e"))
        .StaticField("showLogRate", &DebugEx::showLogRate)
        .StaticField("maxLength", &DebugEx::maxLength)
        .StaticField("combineLog", &DebugEx::combineLog)
        .StaticProperty("debugLevel", &DebugEx::GetDebugLevel, &DebugEx::SetDebugLevel);
}

}  // namespace Bindings
