#pragma once

#include <string>

#include "engine/core/Delegate.h"

namespace Engine {

/// The line to the host activity: the application that embeds the game, or on a desktop the player program. Main thread
/// only.
class HostBridge {
public:
    /// An empty `parameter` is a call without one.
    using Host = Delegate<void(const std::string& method, const std::string& parameter)>;
    using Listener = Delegate<void(const std::string& text)>;

    static void SetHost(Host host);
    static bool HasHost();

    /// Throws without a host, and what the host throws.
    static void Call(const std::string& method, const std::string& parameter);

    /// For the host: hands a text to the game's listeners.
    static void Deliver(const std::string& text);
    static Listener& Listeners();
};

}  // namespace Engine
