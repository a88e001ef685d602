// The yardstick of the warm start: empty-window FRAMES opens a window and draws nothing in it.

#include "engine/graphics/Display.h"
#include "engine/scene/FrameLoop.h"

int main(int argc, char** argv) {
    using namespace Engine;
    if (argc != 2) return EXIT_FAILURE;
    const Display display("empty", Screen::GetSize(), Window::Mode::Visible);
    for (int frames = std::stoi(argv[1]); frames > 0; --frames) FrameLoop::Step();
}
