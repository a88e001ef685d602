#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/system/display/Screen.h"

namespace Engine {

/// The program's one window, or its offscreen stand-in, with an OpenGL ES 3 context. Main thread only.
class Window {
public:
    enum class Mode { Visible, Offscreen };

    /// Gives the screen its size. Throws, with the reason in one line, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, PixelSize size, Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Null while there is none.
    static Window* Find();

    /// Hands what has happened to `Input`, `Screen` and `Application`.
    void PumpEvents();

    /// False offscreen and while minimised.
    bool IsShown() const;

    PixelSize GetSize() const;
    void Resize(PixelSize size);

    /// Where the screen lies in the window, in its pixels from the lower left: as large as fits, and centred.
    Rect GetViewport() const;

    /// Shows what was drawn.
    void Present();

private:
    struct Native;

    void FollowScreenSettings();

    std::unique_ptr<Native> _native;
    Mode _mode;
    int _verticalSyncCount = -1;
};

}  // namespace Engine
