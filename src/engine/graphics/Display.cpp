/*
 * Draws each frame into an offscreen texture, running the painters in the order of their passes
 * over a black background, and then scales the result into the window. The constructor hooks
 * `_draw` into the frame loop and publishes the instance through `current`, which the static
 * readers use; the destructor undoes both. Painters are kept apart from the instance, so they can
 * be added without a display.
 */
#include "engine/graphics/Display.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

struct Painters : std::array<Display::Painter, 2> {};

Display* current = nullptr;

}  // namespace

Display::Display(const std::string& title, PixelSize size, Window::Mode mode)
    : _window(title, size, mode), _screen(Make<RenderTexture>(size)) {
    current = this;
    FrameLoop::Add(FramePhase::Drawing, _draw);
}

Display::~Display() {
    FrameLoop::Remove(FramePhase::Drawing, _draw);
    current = nullptr;
}

void Display::AddPainter(Pass pass, const Painter& painter) {
    Lasting<Painters>().at(static_cast<size_t>(pass)) += painter;
}

RenderTexture* Display::GetScreen() {
    return current ? current->_screen.get() : nullptr;
}

Bitmap Display::ReadScreen() {
    if (!current) throw Error("there is no screen to read");
    return current->_screen->Read();
}

Bitmap Display::ReadScreen(const Rect& area) {
    const Bitmap screen = ReadScreen();
    // Cutting the area to the screen first keeps every read below inside the bitmap: on a screen
    // 100 wide, an area from 90 with width 20 gives a part 10 wide.
    const Rect shown = Rect::Between({}, screen.GetSize()).Intersection(area);
    Bitmap part({Truncate(shown.width), Truncate(shown.height)});
    for (int y = 0; y < part.GetSize().y; ++y)
        for (int x = 0; x < part.GetSize().x; ++x)
            part.At(x, y) = screen.At(Truncate(shown.x) + x, Truncate(shown.y) + y);
    return part;
}

void Display::Draw() {
    // A new resolution takes effect here, before any painter runs, so a pointer from `GetScreen`
    // should not be kept across frames.
    if (_screen->GetSize() != Screen::GetSize()) _screen = Make<RenderTexture>(Screen::GetSize());
    _screen->Clear(Color::Black);
    for (const Painter& painters : Lasting<Painters>()) painters(*_screen);
    // Painting is already done, so `ReadScreen` works for a hidden window too.
    if (!_window.IsShown()) return;
    _screen->CopyToWindow(_window.GetViewport());
    _window.Present();
}

}  // namespace Engine
