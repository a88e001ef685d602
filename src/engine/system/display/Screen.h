#pragma once

#include <span>

#include "engine/core/Enumeration.h"
#include "engine/core/Maths.h"

namespace Engine {

using PixelSize = glm::ivec2;

/// A desktop has no sensor to turn its display: the shape of the screen is its orientation.
enum class ScreenOrientation { Portrait, Landscape };
std::span<const EnumEntry> EnumEntries(ScreenOrientation);

/// The surface that the game draws on. It has a size also without a window; with one, it is scaled to fit it.
class Screen {
public:
    static constexpr int LongestSide = 8192;
    static constexpr int NeverSleep = -1;
    static constexpr int SleepAsTheSystemDoes = -2;

    static PixelSize GetSize();
    static int GetWidth() { return GetSize().x; }
    static int GetHeight() { return GetSize().y; }

    /// The window stands in for the phone's display: a full screen fills it, any other makes it that size. Throws on a
    /// side outside 1 to `LongestSide`.
    static void SetResolution(int width, int height, bool isFullScreen);
    static bool IsFullScreen();

    /// Landscape when the screen is at least as wide as it is high. Setting the other one swaps the two sides, as a
    /// phone does when it is turned.
    static ScreenOrientation GetOrientation();
    static void SetOrientation(ScreenOrientation orientation);

    /// Seconds, or one of the two constants. A desktop knows only "never" and its own setting.
    static int GetSleepTimeout();
    static void SetSleepTimeout(int timeout);

    /// Frames a second that the program aims for; 0 or less leaves it to the program.
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Refreshes of the display that each frame waits for; 0 does not wait.
    static int GetVerticalSyncCount();
    static void SetVerticalSyncCount(int count);
};

}  // namespace Engine
