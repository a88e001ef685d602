/*
 * Each text set is kept in a string of the program's own and, when there is a window, also handed
 * to SDL; reading picks one of the two by the same test.
 */
#include "engine/system/input/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Lasting.h"
#include "engine/system/display/Window.h"

namespace Engine {
namespace {

struct OwnClipboard {
    std::string text;
};

}  // namespace

std::string Clipboard::GetText() {
    if (!Window::Find()) return Lasting<OwnClipboard>().text;
    // SDL allocates this text, so SDL_free has to release it once it has been copied.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    Lasting<OwnClipboard>().text = text;
    if (Window::Find()) SDL_SetClipboardText(text.c_str());
}

}  // namespace Engine
