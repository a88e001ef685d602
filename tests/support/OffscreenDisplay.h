#pragma once

#include <cstdlib>

#include "engine/graphics/Display.h"
#include "engine/system/files/Files.h"
#include "support/LeakChecks.h"

namespace Testing {

/// Makes frames really drawn while it lives.
class OffscreenDisplay : public Engine::Display {
public:
    explicit OffscreenDisplay(Engine::PixelSize size = Engine::Screen::GetSize())
        : Display("test", size, Engine::Window::Mode::Offscreen) {
        hasOpenedGl = true;
    }

    static Engine::Color ColorAt(int x, int y) { return ReadScreen().At(x, y).ToColor(); }

    /// Writes the last frame into the folder that BRASCA_SCREENSHOTS names, if any, for a person to look at.
    static void Keep(const std::string& name) {
        if (const char* folder = std::getenv("BRASCA_SCREENSHOTS"))
            Engine::Files::Replace(Engine::Files::Path(folder) / (name + ".png"), ReadScreen().ToPng());
    }
};

}  // namespace Testing
