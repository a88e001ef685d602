#pragma once

#include <deque>

#include "framework/FrameworkConst.h"
#include "framework/singletons/SingletonMono.h"

namespace Halvane {

/// The client's log. Any thread may write to it.
///
/// Messages go straight to the engine's log until the level is first set. That adds the component, which writes runs of
/// one level as one entry.
class DebugEx : public SingletonMono<DebugEx> {
public:
    /// A message passes when the current level is at least its own.
    enum class DebugLevel { Off = 0, Error = 10, Exception = 20, Warning = 30, All = 99 };

    using Arguments = std::vector<Value>;

    /// Is given the whole on-screen text whenever it changes.
    using Container = Delegate<void(const std::string&)>;

    /// Seconds between drains of the queue, and the pause between two batches of one.
    static inline float showLogRate = 0.5f;

    /// Characters after which a batch is closed, and the most that the on-screen text holds.
    static inline int maxLength = 8192;
    static inline bool combineLog = true;

    static DebugLevel GetDebugLevel();
    static void SetDebugLevel(DebugLevel level);
    static void SetContainer(const Container& container);

    static void Log(const Value& msg, const Arguments& argvs = {});
    static void LogWarning(const Value& msg, const Arguments& argvs = {});
    static void LogError(const Value& msg, const Arguments& argvs = {});
    static void LogException(const std::exception& e);

    /// Writes `msg` alone.
    static void LogException(const std::string& msg, const std::exception& e);

    /// Writes a finished text, through the filter and the queue.
    static void LogContext(const std::string& msg, DebugLevel logLevel);

    /// Writes to the engine's log at once.
    static void OutputLog(const std::string& msg, DebugLevel logLevel, int logCount = 1);

    /// Fills in "{0}" and its like; a brace that is not beside a digit stands for itself.
    static std::string MakeMessage(const Value& msg, const Arguments& argvs);

    /// The client's guarded call: what `work` throws is dropped, or logged as an error while `FrameworkConst::Debug` is
    /// on.
    template <class Work>
    static void Guard(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            if (FrameworkConst::Debug) LogContext(error.what(), DebugLevel::Error);
        }
    }

    /// Starts a drain.
    void OnUpdate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Batch {
        std::string text;
        DebugLevel level = DebugLevel::Off;
        int count = 0;
        std::int64_t length = 0;
    };

    static void LogAt(DebugLevel level, const Value& msg, const Arguments& argvs);
    static Routine ShowLog(Ref<DebugEx> logger);

    /// Takes messages from the queue until one of them closes a batch, and says whether one did.
    bool Collect();
    void WriteOldest();
    void WriteAll();

    /// Oldest first; only the last is open. Drains that overlap share them, which keeps them in order.
    std::deque<Batch> _batches;
};

std::span<const EnumEntry> EnumEntries(DebugEx::DebugLevel);

}  // namespace Halvane
