/*
 * Checks that joining stops and waits for the workers, that their exceptions end up in the log,
 * and that a log listener is not called again for what it logs itself.
 */
#include "engine/core/Threads.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Error.h"
#include "engine/core/SyncQueue.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

TEST(Threads, JoiningStopsWorkersAndNoErrorLeavesOne) {
    const Testing::LogCapture log;
    SyncQueue<bool> results;
    for (int i = 0; i < 4; ++i) {
        Threads::StartWorker([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) std::this_thread::yield();
            // A worker gets here only after a stop is requested, so four results prove that
            // JoinWorkers asks for it and waits.
            results.Push(Threads::IsMainThread());
            throw Error("lost");
        });
    }
    Threads::JoinWorkers();
    EXPECT_EQ(results.Count(), 4u);
    EXPECT_EQ(results.Pop(), false);
    EXPECT_TRUE(Threads::IsMainThread());
    EXPECT_THAT(log.Errors(), testing::AllOf(testing::SizeIs(4), testing::Each("lost")));
}

TEST(Log, AListenerThatLogsDoesNotHearItself) {
    int heard = 0;
    Log::AddListener([&](LogType, const std::string&) {
        ++heard;
        // Without a guard this would call the listener again without end.
        Log::Info("again");
    });
    Log::Warning("once");
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Engine
