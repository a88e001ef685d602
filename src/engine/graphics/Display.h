#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/system/display/Window.h"

namespace Engine {

/// The window and what is drawn in it. While one exists, every frame is drawn; without one, everything else still runs.
///
/// A frame is drawn into a texture of the screen's size and then scaled into the window, so the resolution is the
/// game's to choose, and the last frame can be read at any time.
class Display {
public:
    /// The steps of drawing a frame, in order.
    enum class Pass { Scene, Interface };
    using Painter = Delegate<void(RenderTexture& screen)>;

    /// Throws as `Window` does.
    Display(const std::string& title, PixelSize size, Window::Mode mode);
    ~Display();

    Window& GetWindow() { return _window; }

    static void AddPainter(Pass pass, const Painter& painter);

    /// What each frame is drawn into; null without a display.
    static RenderTexture* GetScreen();

    /// The frame drawn last; in an end-of-frame routine, this one. Throws without a display.
    static Bitmap ReadScreen();

    /// The part of `area` that is on the screen; throws when none is.
    static Bitmap ReadScreen(const Rect& area);

private:
    void Draw();

    Window _window;
    Ref<RenderTexture> _screen;
    Action _draw = [this] { Draw(); };
};

}  // namespace Engine
