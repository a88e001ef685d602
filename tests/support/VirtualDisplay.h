#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "support/Program.h"

namespace Testing {

/// An X server without a monitor, on which this process and its children open their windows from now on.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height)
        : _server({"sh", "-c",
                   fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp 2>/dev/null", width, height)}) {
        setenv("DISPLAY", (":" + _server.Await("")).c_str(), true);
        unsetenv("WAYLAND_DISPLAY");
    }

    /// Asked to end, it removes its socket. One that does not end in time is killed as the program goes.
    ~VirtualDisplay() {
        try {
            _server.Terminate();
        } catch (const std::exception&) {
        }
    }

private:
    Program _server;
};

}  // namespace Testing
