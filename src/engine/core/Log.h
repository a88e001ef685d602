#pragma once

#include <exception>
#include <span>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Enumeration.h"

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };
std::span<const EnumEntry> EnumEntries(LogType);

/// The engine's log. Any thread may write to it.
class Log {
public:
    /// Runs on the thread that wrote the entry. What a listener itself logs reaches no listener.
    using Listener = Delegate<void(LogType, const std::string&)>;

    static void Info(const std::string& message) { Write(LogType::Info, message); }
    static void Warning(const std::string& message) { Write(LogType::Warning, message); }
    static void Error(const std::string& message) { Write(LogType::Error, message); }
    static void Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }
    static void Write(LogType type, const std::string& message);

    /// Whether entries go to the standard error stream, as they do at first.
    static void SetPrinting(bool isPrinting);

    static void AddListener(const Listener& listener);
    static void RemoveListener(const Listener& listener);
};

/// Runs `work` and logs what it throws: how the engine calls code that must not take the frame or a thread with it.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace Engine
