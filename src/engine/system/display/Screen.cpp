/*
 * Holds the size of the game's drawing surface and its display settings, which exist with or
 * without a window. A change of resolution reaches an open window at once if it is not full
 * screen; the sleep and sync settings are only stored here, and `Window` picks them up when it
 * pumps events.
 */
#include "engine/system/display/Screen.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/system/display/Window.h"

namespace Engine {
namespace {

struct ScreenState {
    PixelSize size{1280, 720};
    bool isFullScreen = true;
    int sleepTimeout = Screen::SleepAsTheSystemDoes;
    int targetFrameRate = 0;
    int verticalSyncCount = 0;
};

ScreenState& State() {
    return Lasting<ScreenState>();
}

}  // namespace

std::span<const EnumEntry> EnumEntries(ScreenOrientation) {
    using enum ScreenOrientation;
    // Static, so the returned span stays valid after the call.
    static constexpr EnumEntry Entries[] = {{"Portrait", Portrait}, {"Landscape", Landscape}};
    return Entries;
}

PixelSize Screen::GetSize() {
    return State().size;
}

void Screen::SetResolution(int width, int height, bool isFullScreen) {
    // Checked before anything is stored, so a refused size leaves the old one in place. `Window`
    // relies on sides of at least 1 when it divides by them.
    if (std::min(width, height) < 1 || std::max(width, height) > LongestSide)
        throw Error("{}x{} is no resolution: each side is from 1 to {}", width, height, LongestSide);
    State().size = {width, height};
    State().isFullScreen = isFullScreen;
    if (Window* window = Window::Find(); window && !isFullScreen) window->Resize(State().size);
}

bool Screen::IsFullScreen() {
    return State().isFullScreen;
}

ScreenOrientation Screen::GetOrientation() {
    const PixelSize size = GetSize();
    return size.x >= size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    const PixelSize size = GetSize();
    // 1280x720 set to portrait becomes 720x1280. A square counts as landscape and has nothing to
    // swap, so it stays.
    if (orientation != GetOrientation() && size.x != size.y) SetResolution(size.y, size.x, IsFullScreen());
}

int Screen::GetSleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

int Screen::GetTargetFrameRate() {
    return State().targetFrameRate;
}

void Screen::SetTargetFrameRate(int rate) {
    State().targetFrameRate = rate;
}

int Screen::GetVerticalSyncCount() {
    return State().verticalSyncCount;
}

void Screen::SetVerticalSyncCount(int count) {
    // Negative counts become 0, so SDL's special interval of -1 never reaches the window.
    State().verticalSyncCount = std::max(count, 0);
}

}  // namespace Engine
