/*
 * Prints log entries to stderr and passes them to listeners, from whichever thread writes them.
 * One lasting state holds the listeners and the printing switch, and its mutex guards every access
 * to them. Write prints under that lock, then calls the listeners after its release.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>

#include "engine/core/Lasting.h"
#include "engine/core/ScopeExit.h"

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Listener listeners;
    bool isPrinting = true;
};

/// Prints the entry and gives the listeners that are to hear it.
Log::Listener Print(LogType type, const std::string& message) {
    LogState& log = Lasting<LogState>();
    const std::scoped_lock lock(log.mutex);
    if (log.isPrinting) {
        const std::string line = fmt::format("[{}] {}\n", EnumName(type), message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    return log.listeners;
}

}  // namespace

std::span<const EnumEntry> EnumEntries(LogType) {
    using enum LogType;
    static constexpr EnumEntry Entries[] = {
        {"Info", Info}, {"Warning", Warning}, {"Error", Error}, {"Exception", Exception}};
    return Entries;
}

void Log::Write(LogType type, const std::string& message) {
    // This is a copy taken under the lock, so a listener may itself log, or add and remove
    // listeners, without deadlocking on the mutex.
    const Listener listeners = Print(type, message);

    thread_local bool isInListener = false;
    if (isInListener) return;
    isInListener = true;
    const ScopeExit leave([] { isInListener = false; });
    // Each call is guarded by itself, so a listener that throws does not silence those after it.
    // Its error is logged by a nested Write, which prints and then stops at the flag.
    for (const Listener& listener : listeners.Split()) Guarded([&] { listener(type, message); });
}

void Log::SetPrinting(bool isPrinting) {
    LogState& log = Lasting<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.isPrinting = isPrinting;
}

void Log::AddListener(const Listener& listener) {
    LogState& log = Lasting<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.listeners += listener;
}

void Log::RemoveListener(const Listener& listener) {
    LogState& log = Lasting<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.listeners -= listener;
}

}  // namespace Engine
