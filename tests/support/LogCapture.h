/*
 * Gathers log entries through a listener that lives as long as the object, and keeps a count of
 * live captures that `IsActive` reads. Entries may arrive while a test reads them, so a mutex
 * guards the list, and readers get copies.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Testing {

/// Collects the log while it lives. An error that is logged outside a capture fails the test.
class LogCapture {
public:
    LogCapture() {
        // Counted before listening starts and until after it stops, so `IsActive` holds whenever
        // this listener is registered.
        ++_activeCount;
        Engine::Log::AddListener(_listener);
    }

    ~LogCapture() {
        Engine::Log::RemoveListener(_listener);
        --_activeCount;
    }

    static bool IsActive() { return _activeCount > 0; }

    std::vector<std::string> Messages(Engine::LogType type) const { return Between(type, type); }

    /// Error and exception entries.
    std::vector<std::string> Errors() const { return Between(Engine::LogType::Error, Engine::LogType::Exception); }

private:
    // Both bounds are included, and the comparison relies on the order of the `LogType`
    // enumerators.
    std::vector<std::string> Between(Engine::LogType least, Engine::LogType most) const {
        const std::scoped_lock lock(_mutex);
        std::vector<std::string> messages;
        for (const auto& [type, message] : _entries)
            if (type >= least && type <= most) messages.push_back(message);
        return messages;
    }

    // A count rather than a flag, so that the end of one capture leaves another active.
    static inline std::atomic<int> _activeCount = 0;
    mutable std::mutex _mutex;
    std::vector<std::pair<Engine::LogType, std::string>> _entries;
    Engine::Log::Listener _listener = [this](Engine::LogType type, const std::string& message) {
        const std::scoped_lock lock(_mutex);
        _entries.emplace_back(type, message);
    };
};

}  // namespace Testing
