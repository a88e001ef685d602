#pragma once

#include "engine/core/Enumeration.h"

namespace Engine {

/// A key, numbered as USB keyboards number them. A phone's back key is `Escape`.
// clang-format off
enum class KeyCode {
    None, A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit1, Digit2, Digit3,
    Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Enter, Escape, Backspace, Tab, Space, Minus, Equals,
    LeftBracket, RightBracket, Backslash, Semicolon = 51, Quote, Backquote, Comma, Period, Slash, CapsLock, F1, F2, F3,
    F4, F5, F6, F7, F8, F9, F10, F11, F12, PrintScreen, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown,
    Right, Left, Down, Up, NumLock, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, Keypad1,
    Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0, KeypadPeriod, LeftControl = 224,
    LeftShift, LeftAlt, LeftCommand, RightControl, RightShift, RightAlt, RightCommand,
};
// clang-format on
std::span<const EnumEntry> EnumEntries(KeyCode);

}  // namespace Engine
