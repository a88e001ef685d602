#include "engine/system/QuitWatch.h"

#include <fmt/core.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace Engine {
namespace {

QuitWatch* current = nullptr;

}  // namespace

QuitWatch::QuitWatch(std::string program, std::chrono::seconds limit) : _program(std::move(program)), _limit(limit) {
    current = this;
}

QuitWatch::~QuitWatch() {
    current = nullptr;
}

void QuitWatch::Start() {
    if (!current || current->_watch.joinable()) return;
    current->_watch = std::jthread([watch = current](const std::stop_token& isOver) { watch->Watch(isOver); });
}

// On the clock of the machine, not the engine's: the time to watch is the main thread's, which may not move.
void QuitWatch::Watch(const std::stop_token& isOver) const {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    wake.wait_for(lock, isOver, _limit, [] { return false; });
    if (isOver.stop_requested()) return;
    fmt::print(stderr, "{}: still running {} s after it was asked to quit, so it ends here\n", _program,
               _limit.count());
    std::_Exit(EXIT_FAILURE);
}

}  // namespace Engine
