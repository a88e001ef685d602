#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "support/LeakChecks.h"
#include "support/LogCapture.h"

extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier): the sanitizer's hook.
    return Testing::hasOpenedGl;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // The frame loop logs what a callback throws and goes on, so a test could otherwise pass over a fault.
    Engine::Log::AddListener([](Engine::LogType type, const std::string& message) {
        if (type >= Engine::LogType::Error && !Testing::LogCapture::IsActive())
            ADD_FAILURE() << "Logged outside a LogCapture: " << message;
    });

    const int result = RUN_ALL_TESTS();
    Engine::Threads::JoinWorkers();
    return result;
}
