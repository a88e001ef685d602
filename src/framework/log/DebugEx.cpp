/*
 * Filters log messages by level, formats them, and writes them either at once or in combined
 * batches. With combining on and a logger present, LogContext puts messages in a shared queue. The
 * logger's timer starts ShowLog, which sorts the queue into batches through Collect and writes
 * them out over time. When the queue runs dry, the newest batch also goes to the on-screen
 * container.
 */
#include "framework/log/DebugEx.h"

#include <atomic>

#include "engine/core/SyncQueue.h"
#include "engine/scene/FrameLoop.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"
#include "framework/time/CoroutineProvider.h"

namespace Halvane {
namespace {

const Registration<DebugEx> DebugExRegistration;

using DebugLevel = DebugEx::DebugLevel;

struct LogItem {
    std::string msg;
    DebugLevel logLevel;
};

// The level, the logger mark and the queue can be used from several threads, as the first two are
// atomic and the queue is synchronised.
struct LogState {
    std::atomic<DebugLevel> level = DebugLevel::All;
    std::atomic<bool> hasLogger = false;
    Engine::SyncQueue<LogItem> queue;
    std::string debugText;
    DebugEx::Container container;
};

LogState& State() {
    return Lasting<LogState>();
}

/// Doubles `brace` in each pair of neighbours, from the left and without overlap, in which it stands at `place` and the
/// other is no digit.
std::string DoubleStrayBraces(std::string_view text, char brace, size_t place) {
    std::string escaped;
    while (!text.empty()) {
        // 1 - place is the index of the neighbour. "{name}" becomes "{{name}}" after a pass for
        // each brace, while "{0}" stays a placeholder.
        const bool isStray = text.size() > 1 && text[place] == brace && !Engine::IsDigit(text[1 - place]);
        escaped += text[0];
        if (isStray) escaped += {brace, text[1]};
        text.remove_prefix(isStray ? 2 : 1);
    }
    return escaped;
}

void ShowOnScreen(const std::string& batch) {
    using enum Engine::IllFormed;
    LogState& state = State();
    if (!state.container) return;
    // New text goes in front, so the cut below drops the oldest. The limit counts UTF-16 units and
    // may split a surrogate pair, which the conversion back replaces.
    const std::u16string text = Engine::ToUtf16(batch + state.debugText + '\n', Replace);
    // A negative limit would turn into a huge size, so it counts as 0.
    state.debugText = Engine::ToUtf8(text.substr(0, std::max(DebugEx::maxLength, 0)), Replace);
    state.container(state.debugText);
}

}  // namespace

std::span<const EnumEntry> EnumEntries(DebugLevel) {
    static constexpr EnumEntry Entries[] = {{"Off", DebugLevel::Off},
                                            {"Error", DebugLevel::Error},
                                            {"Exception", DebugLevel::Exception},
                                            {"Warning", DebugLevel::Warning},
                                            {"All", DebugLevel::All}};
    return Entries;
}

DebugLevel DebugEx::GetDebugLevel() {
    return State().level;
}

void DebugEx::SetDebugLevel(DebugLevel level) {
    State().level = level;
    // Queueing starts only when a level is set during play. Until then LogContext writes each
    // message directly.
    if (Engine::FrameLoop::IsPlaying()) State().hasLogger = Alive(Instance());
}

void DebugEx::SetContainer(const Container& container) {
    State().container = container;
}

void DebugEx::Log(const Value& msg, const Arguments& argvs) {
    LogAt(DebugLevel::All, msg, argvs);
}

void DebugEx::LogWarning(const Value& msg, const Arguments& argvs) {
    LogAt(DebugLevel::Warning, msg, argvs);
}

void DebugEx::LogError(const Value& msg, const Arguments& argvs) {
    LogAt(DebugLevel::Error, msg, argvs);
}

void DebugEx::LogException(const std::exception& e) {
    LogContext(fmt::format("{}: {}", Type::Of(typeid(e)).GetName(), e.what()), DebugLevel::Exception);
}

void DebugEx::LogException(const std::string& msg, const std::exception&) {
    LogContext(msg, DebugLevel::Exception);
}

void DebugEx::LogAt(DebugLevel level, const Value& msg, const Arguments& argvs) {
    // Checked before formatting, so a suppressed message costs no formatting. LogContext checks
    // again for the callers that go to it directly.
    if (GetDebugLevel() >= level) LogContext(MakeMessage(msg, argvs), level);
}

void DebugEx::LogContext(const std::string& msg, DebugLevel logLevel) {
    if (GetDebugLevel() < logLevel) return;
    combineLog&& State().hasLogger ? State().queue.Push({msg, logLevel}) : OutputLog(msg, logLevel);
}

void DebugEx::OutputLog(const std::string& msg, DebugLevel logLevel, int logCount) {
    // Three combined messages are headed "3 Logs Had Been Combined."; a single one gets no
    // heading.
    const std::string text = logCount > 1 ? fmt::format("{0} Logs Had Been Combined.\n\n{1}", logCount, msg) : msg;
    switch (logLevel) {
        case DebugLevel::Error: return Engine::Log::Error(text);
        case DebugLevel::Exception: return Engine::Log::Write(Engine::LogType::Exception, text);
        case DebugLevel::Warning: return Engine::Log::Warning(text);
        case DebugLevel::All: return Engine::Log::Info(text);
        case DebugLevel::Off: return;
    }
}

std::string DebugEx::MakeMessage(const Value& msg, const Arguments& argvs) {
    std::string text = DoubleStrayBraces(DoubleStrayBraces(msg.ToString(), '{', 0), '}', 1);
    try {
        return Engine::Format(text, argvs);
    } catch (const std::exception& error) {
        // A failed format is logged as an error of its own, and the message still goes out with
        // its arguments appended.
        LogContext(error.what(), DebugLevel::Error);
    }
    for (const Value& argument : argvs) text += argument.ToString();
    return text;
}

void DebugEx::OnUpdate() {
    // The routine holds its own reference, because it goes on using the logger after each wait.
    CoroutineProvider::Instance()->StartRoutine(ShowLog(Share(this)));
}

void DebugEx::Start() {
    BaseMono::Start();
    CallEvery(0, showLogRate, {this, &DebugEx::OnUpdate});
}

// The last messages of a run are often the ones that matter.
void DebugEx::OnDestroy() {
    BaseMono::OnDestroy();
    // Cleared before draining, so that messages logged from now on are written directly and do not
    // wait in a queue that nobody empties.
    State().hasLogger = false;
    while (Collect()) WriteOldest();
    WriteAll();
}

// Each round closes a batch, waits, and writes the oldest one. The newest stays, as later messages
// may still join it. Another routine started by the timer may have written batches during the
// wait, hence the size check.
Routine DebugEx::ShowLog(Ref<DebugEx> logger) {
    while (logger->Collect()) {
        co_await Seconds(showLogRate);
        if (logger->_batches.size() > 1) logger->WriteOldest();
    }
    logger->WriteAll();
}

// Returns true as soon as a message starts a new batch behind an existing one, and false once the
// queue is empty. For error, error, warning it returns true at the warning, with a batch of two
// errors complete and the warning in the next.
bool DebugEx::Collect() {
    while (const std::optional<LogItem> item = State().queue.Pop()) {
        // The length is tested before the message is added, so a batch can pass the limit by its
        // last message. With a limit of 100, two messages of 60 share a batch and the third starts
        // another.
        const bool closesBatch = !_batches.empty() && (!combineLog || _batches.back().level != item->logLevel ||
                                                       _batches.back().length >= maxLength);
        Batch& batch = closesBatch || _batches.empty() ? _batches.emplace_back() : _batches.back();
        batch.text += item->msg + "\n\n";
        batch.level = item->logLevel;
        batch.length += static_cast<std::int64_t>(Engine::Utf16Length(item->msg));
        ++batch.count;
        if (closesBatch) return true;
    }
    return false;
}

void DebugEx::WriteOldest() {
    const Batch batch = std::move(_batches.front());
    // Removed before it is written, so a write that throws does not leave the batch to be written
    // again.
    _batches.pop_front();
    OutputLog(batch.text, batch.level, batch.count);
}

void DebugEx::WriteAll() {
    // Has to come before the loop, which empties the batches. Only the newest batch is shown on
    // screen.
    if (!_batches.empty()) Guarded([this] { ShowOnScreen(_batches.back().text); });
    while (!_batches.empty()) WriteOldest();
}

}  // namespace Halvane
