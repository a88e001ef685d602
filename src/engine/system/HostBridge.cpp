/*
 * Carries calls both ways between game and host: `Call` passes a method and parameter out to the
 * one host, `Deliver` passes a text in to the listeners. Both ends live in one shared `Bridge`.
 */
#include "engine/system/HostBridge.h"

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Bridge {
    HostBridge::Host host;
    HostBridge::Listener listeners;
};

}  // namespace

void HostBridge::SetHost(Host host) {
    Lasting<Bridge>().host = std::move(host);
}

bool HostBridge::HasHost() {
    return static_cast<bool>(Lasting<Bridge>().host);
}

void HostBridge::Call(const std::string& method, const std::string& parameter) {
    const Host& host = Lasting<Bridge>().host;
    // Checked here so that a missing host is reported with the method's name; `HasHost` lets a
    // caller ask first.
    if (!host) throw Error("there is no host activity to call {} on", method);
    host(method, parameter);
}

void HostBridge::Deliver(const std::string& text) {
    Guarded([&] { Listeners()(text); });
}

HostBridge::Listener& HostBridge::Listeners() {
    return Lasting<Bridge>().listeners;
}

}  // namespace Engine
