#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "support/LeakChecks.h"
#include "support/LogCapture.h"

extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's hook.
    return Testing::hasOpenedGl;
}

namespace {

/// Singletons live for the run, so each test needs a process of its own: a run of several fails by their order, which
/// would mislead. This refuses such a run before any test starts.
struct OneTestAProcess : testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& tests, int) override {
        if (tests.test_to_run_count() <= 1) return;
        std::fprintf(
            stderr,
            "%d tests selected: run them one per process through ctest (ctest --preset release -R NAME), or one "
            "of them with --gtest_filter=SUITE.NAME\n",
            tests.test_to_run_count());
        std::exit(EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestAProcess);  // gtest owns its listeners

    // The frame loop logs what a callback throws and goes on, so a test could otherwise pass over a fault.
    Engine::Log::AddListener([](Engine::LogType type, const std::string& message) {
        if (type >= Engine::LogType::Error && !Testing::LogCapture::IsActive())
            ADD_FAILURE() << "Logged outside a LogCapture: " << message;
    });

    const int result = RUN_ALL_TESTS();
    Engine::Threads::JoinWorkers();
    return result;
}
