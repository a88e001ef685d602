#pragma once

#include <string>

namespace Engine {

/// The desktop's clipboard while there is a window, and the program's own without one.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(const std::string& text);
};

}  // namespace Engine
