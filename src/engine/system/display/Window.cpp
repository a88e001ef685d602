/*
 * Opens the one SDL window with its OpenGL ES context and links it to the engine. `PumpEvents`
 * takes each SDL event, posts it as input in screen pixels, then handles quitting, pausing and
 * resizing, and finally applies the settings kept in `Screen`. The screen is drawn scaled and
 * centred in the window, so `GetViewport` serves as the basis for translating pointer positions
 * back.
 */
#include "engine/system/display/Window.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Error.h"
#include "engine/system/Application.h"
#include "engine/system/input/Input.h"

namespace Engine {
namespace {

Window* current = nullptr;

/// A letter goes by what the key says, and every other key by where it is.
KeyCode ToKeyCode(const SDL_Keysym& key) {
    // On a French keyboard the key marked A sits where a US one has Q, yet gives A here. The sum
    // works because both SDL ranges run from A to Z without gaps: `SDLK_c` is two past `SDLK_a`,
    // and so is its scancode.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<KeyCode>(SDL_SCANCODE_A + key.sym - SDLK_a);
    return key.scancode == SDL_SCANCODE_AC_BACK ? KeyCode::Escape : static_cast<KeyCode>(key.scancode);
}

std::optional<MouseButton> ToMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Primary;
        case SDL_BUTTON_RIGHT: return MouseButton::Secondary;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

/// From shares of the window's sides, counted from its upper left, to screen pixels.
Vector2 ToScreen(const Window& window, Vector2 share) {
    // Flips y, as screen pixels count from the bottom. With a 1600x720 window and a 1280x720
    // screen, the viewport starts at x = 160: the share (0.5, 0.25) is (800, 540) in the window
    // and (640, 540) on the screen. Points in the bars beside the viewport come out beyond the
    // screen's sides; nothing clamps them.
    const Vector2 inWindow = Vector2(share.x, 1 - share.y) * Vector2(window.GetSize());
    const Rect viewport = window.GetViewport();
    return (inWindow - viewport.Min()) / viewport.Size() * Vector2(Screen::GetSize());
}

void PostInput(const Window& window, const SDL_Event& event, Vector2 windowPoints) {
    const auto postMouseAt = [&](int x, int y) {
        // The half moves to the middle of the point. SDL gives the mouse in window points, which
        // can differ from drawable pixels, so dividing by the size in points gives a share that
        // holds for both.
        Input::Post(MouseMoved{ToScreen(window, (Vector2(x, y) + 0.5f) / windowPoints)});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return postMouseAt(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the button change is taken at the right place.
            // Buttons without a `MouseButton` still post the move.
            postMouseAt(event.button.x, event.button.y);
            if (const auto button = ToMouseButton(event.button.button))
                Input::Post(MouseButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
            return;
        case SDL_MOUSEWHEEL: return Input::Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Finger positions already come as shares of the window and need no division.
            return Input::Post(TouchChanged{static_cast<int>(event.tfinger.fingerId),
                                            ToScreen(window, {event.tfinger.x, event.tfinger.y}),
                                            event.type != SDL_FINGERUP});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Input::Post(KeyChanged{ToKeyCode(event.key.keysym), event.type == SDL_KEYDOWN});
        case SDL_TEXTINPUT: return Input::Post(TextTyped{event.text.text});
    }
}

}  // namespace

struct Window::Native {
    // Also cleans up after a `Window` constructor that threw halfway, hence the null checks. The
    // context goes before its window, and the video system last.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Vector2 GetPoints() const {
        PixelSize size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        return size;
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const std::string& title, PixelSize size, Mode mode) : _mode(mode) {
    if (current) throw Error("there is a window already");
    // Refuses a bad size before SDL is touched. Full screen here means that the screen fills the
    // window.
    Screen::SetResolution(size.x, size.y, true);

    // Left to itself, SDL falls back to drawing offscreen, and the player would wait for a window that never comes.
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (mode == Mode::Visible) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // Hints are set before the video system starts. This one stops SDL from repeating each touch
    // as mouse events, which would post one finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Leaves SIGINT and SIGTERM alone; SDL would otherwise turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("there is no display ({})", SDL_GetError());

    // Made only once the video system has started, because its destructor shuts that down again.
    _native = std::make_unique<Native>();
    // The context attributes must be set before the window is created, as SDL uses them to choose
    // its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _native->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (_native->window) _native->context = SDL_GL_CreateContext(_native->window);
    // Covers both failures: without a window, no context is attempted.
    if (!_native->context) throw Error("there is no OpenGL ES 3 ({})", SDL_GetError());
    current = this;
}

Window::~Window() {
    // Cleared before the members go, so `Find` never returns a window whose SDL handles are gone.
    current = nullptr;
}

Window* Window::Find() {
    return current;
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        PostInput(*this, event, _native->GetPoints());
        if (event.type == SDL_QUIT) Application::RequestQuit();
        if (event.type != SDL_WINDOWEVENT) continue;

        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) Application::SetPaused(false);
        if (event.window.event == SDL_WINDOWEVENT_RESIZED) {
            // Clamped because `SetResolution` throws on a side outside the range: a height of 0
            // becomes 1. Passing full screen keeps it from resizing the window in turn.
            const PixelSize size = glm::clamp(GetSize(), 1, Screen::LongestSide);
            Screen::SetResolution(size.x, size.y, true);
        }
    }
    FollowScreenSettings();
}

bool Window::IsShown() const {
    return _mode == Mode::Visible && !(SDL_GetWindowFlags(_native->window) & SDL_WINDOW_MINIMIZED);
}

PixelSize Window::GetSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_native->window, &size.x, &size.y);
    return size;
}

void Window::Resize(PixelSize size) {
    SDL_SetWindowSize(_native->window, size.x, size.y);
}

Rect Window::GetViewport() const {
    const Vector2 window = GetSize(), screen = Screen::GetSize();
    // The smaller ratio makes the whole screen fit. A 1280x720 screen in a 1000x1000 window scales
    // by 0.78125 to 1000x563, with its lower corner at (0, 218). The minimum of 1 keeps `ToScreen`
    // from dividing by zero.
    const Vector2 size = glm::max(glm::round(screen * std::min(window.x / screen.x, window.y / screen.y)), 1.0f);
    const Vector2 corner = glm::floor((window - size) / 2.0f);
    return Rect::Between(corner, corner + size);
}

void Window::Present() {
    SDL_GL_SwapWindow(_native->window);
}

void Window::FollowScreenSettings() {
    // The interval is set only when the count has changed, and the same expression remembers the
    // new one.
    if (_verticalSyncCount != Screen::GetVerticalSyncCount())
        SDL_GL_SetSwapInterval(_verticalSyncCount = Screen::GetVerticalSyncCount());
    // A timeout in seconds has the same effect as the system's own setting: only `NeverSleep`
    // holds the screen saver off.
    Screen::GetSleepTimeout() == Screen::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace Engine
