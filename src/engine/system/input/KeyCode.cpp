/*
 * Gives the table of KeyCode entries, each pairing an enumerator's name as text with its value, in
 * the order in which the enum declares them.
 */
#include "engine/system/input/KeyCode.h"

namespace Engine {

// The argument serves only to pick this overload by its type; its value is not read. The table is
// static, so the returned span stays valid after the call. The enum's numbering has gaps, so a
// position in the table is not a key's number: A stands at index 1 but has the value 4, and
// Backslash is 49 while Semicolon, the next entry, is 51. Nothing here ties the table to the enum,
// so a new key needs its own entry as well.
std::span<const EnumEntry> EnumEntries(KeyCode) {
    using enum KeyCode;
    // clang-format off
    static constexpr EnumEntry Entries[] = {
        {"None", None}, {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E}, {"F", F}, {"G", G}, {"H", H}, {"I", I},
        {"J", J}, {"K", K}, {"L", L}, {"M", M}, {"N", N}, {"O", O}, {"P", P}, {"Q", Q}, {"R", R}, {"S", S}, {"T", T},
        {"U", U}, {"V", V}, {"W", W}, {"X", X}, {"Y", Y}, {"Z", Z}, {"Digit1", Digit1}, {"Digit2", Digit2},
        {"Digit3", Digit3}, {"Digit4", Digit4}, {"Digit5", Digit5}, {"Digit6", Digit6}, {"Digit7", Digit7},
        {"Digit8", Digit8}, {"Digit9", Digit9}, {"Digit0", Digit0}, {"Enter", Enter}, {"Escape", Escape},
        {"Backspace", Backspace}, {"Tab", Tab}, {"Space", Space}, {"Minus", Minus}, {"Equals", Equals},
        {"LeftBracket", LeftBracket}, {"RightBracket", RightBracket}, {"Backslash", Backslash},
        {"Semicolon", Semicolon}, {"Quote", Quote}, {"Backquote", Backquote}, {"Comma", Comma}, {"Period", Period},
        {"Slash", Slash}, {"CapsLock", CapsLock}, {"F1", F1}, {"F2", F2}, {"F3", F3}, {"F4", F4}, {"F5", F5},
        {"F6", F6}, {"F7", F7}, {"F8", F8}, {"F9", F9}, {"F10", F10}, {"F11", F11}, {"F12", F12},
        {"PrintScreen", PrintScreen}, {"ScrollLock", ScrollLock}, {"Pause", Pause}, {"Insert", Insert}, {"Home", Home},
        {"PageUp", PageUp}, {"Delete", Delete}, {"End", End}, {"PageDown", PageDown}, {"Right", Right}, {"Left", Left},
        {"Down", Down}, {"Up", Up}, {"NumLock", NumLock}, {"KeypadDivide", KeypadDivide},
        {"KeypadMultiply", KeypadMultiply}, {"KeypadMinus", KeypadMinus}, {"KeypadPlus", KeypadPlus},
        {"KeypadEnter", KeypadEnter}, {"Keypad1", Keypad1}, {"Keypad2", Keypad2}, {"Keypad3", Keypad3},
        {"Keypad4", Keypad4}, {"Keypad5", Keypad5}, {"Keypad6", Keypad6}, {"Keypad7", Keypad7}, {"Keypad8", Keypad8},
        {"Keypad9", Keypad9}, {"Keypad0", Keypad0}, {"KeypadPeriod", KeypadPeriod}, {"LeftControl", LeftControl},
        {"LeftShift", LeftShift}, {"LeftAlt", LeftAlt}, {"LeftCommand", LeftCommand}, {"RightControl", RightControl},
        {"RightShift", RightShift}, {"RightAlt", RightAlt}, {"RightCommand", RightCommand},
    };
    // clang-format on
    return Entries;
}

}  // namespace Engine
