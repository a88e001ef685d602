#pragma once

#include <filesystem>
#include <string>

#include "engine/system/display/Screen.h"

namespace Player {

/// What the command line says.
struct Options {
    std::filesystem::path package;
    std::filesystem::path data;
    /// Empty for the one that the client was built with.
    std::string configServer;
    std::string startParam;
    Engine::PixelSize size = Engine::Screen::GetSize();
    bool isHeadless = false;
    bool isVerbose = false;
};

}  // namespace Player
