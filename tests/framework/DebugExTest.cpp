/*
 * Checks the log front end through a capture of what reaches the engine's log. Messages pass a
 * level filter and have their placeholders filled; combined ones then wait in batches until frames
 * run or the frame loop shuts down. The level, the combine switch and the length limit are static,
 * so they hold for the calls that follow.
 */
#include "framework/log/DebugEx.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Halvane {
namespace {

using Engine::LogType;
using testing::ElementsAre;
using Testing::Frames;
using testing::IsEmpty;
using Level = DebugEx::DebugLevel;

class Logger : public testing::Test {
protected:
    const Testing::LogCapture log;
};

// Each message is the name of the level in force, so a captured list shows which levels let that
// kind through. Combining is off because no frame runs here to drain a batch.
TEST_F(Logger, FiltersByLevel) {
    DebugEx::combineLog = false;
    for (const Level level : {Level::Off, Level::Error, Level::Exception, Level::Warning, Level::All}) {
        DebugEx::SetDebugLevel(level);
        DebugEx::Log("{0}", {level});
        DebugEx::LogWarning("{0}", {level});
        DebugEx::LogException(Engine::EnumName(level), Error("unseen"));
        DebugEx::LogError("{0}", {level});
    }
    EXPECT_THAT(log.Messages(LogType::Info), ElementsAre("All"));
    EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre("Warning", "All"));
    EXPECT_THAT(log.Messages(LogType::Exception), ElementsAre("Exception", "Warning", "All"));
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("Error", "Exception", "Warning", "All"));
}

TEST_F(Logger, TakesStrayBracesAsText) {
    for (auto [format, expected] : {std::pair{"{1}-{0}", "b-7"},
                                    {"Player {name} has {0}", "Player {name} has 7"},
                                    {"{}", "{}"},
                                    {"{{0}}", "{7}"},
                                    {"{0,3}", "  7"}})
        EXPECT_EQ(DebugEx::MakeMessage(format, {7, "b"}), expected);
    EXPECT_THAT(log.Errors(), IsEmpty());
    // A format that cannot be read does not throw: the result still holds it, followed by both
    // arguments, and one error is logged.
    EXPECT_EQ(DebugEx::MakeMessage("{x:1}", {7, "b"}), "{{x:1}7b");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Logger, CombinesRunsOfOneLevelAndShowsTheLastOfEachDrain) {
    std::string screen;
    DebugEx::SetContainer([&](const std::string& text) { screen = text; });
    DebugEx::SetDebugLevel(Level::All);
    for (const char* message : {"a", "b", "c"}) DebugEx::Log(message);
    DebugEx::LogError("d");
    Frames::RunFor(0.4);
    EXPECT_THAT(log.Messages(LogType::Info), IsEmpty());
    Frames::RunFor(0.2);
    EXPECT_THAT(log.Messages(LogType::Info), ElementsAre("3 Logs Had Been Combined.\n\na\n\nb\n\nc\n\n"));
    EXPECT_THAT(log.Errors(), ElementsAre("d\n\n"));

    DebugEx::maxLength = 4;
    DebugEx::Log("é");
    Frames::RunFor(0.5);
    // The newest text comes first, and the limit counts characters, not bytes: é, two line breaks
    // and d make 4, though é takes two bytes.
    EXPECT_EQ(screen, "é\n\nd");
}

TEST_F(Logger, KeepsFullBatchesInOrderAcrossOverlappingDrainsAndShutDown) {
    DebugEx::SetDebugLevel(Level::All);
    DebugEx::maxLength = 3;
    std::vector<std::string> expected;
    for (int i = 10; i < 90; i += 2) {
        DebugEx::Log(i);
        DebugEx::Log(i + 1);
        expected.push_back(fmt::format("2 Logs Had Been Combined.\n\n{}\n\n{}\n\n", i, i + 1));
    }
    Frames::RunFor(2);
    // Of the 40 batches some are still waiting after two seconds, so ShutDown has to flush the
    // rest in order.
    EXPECT_THAT(log.Messages(LogType::Info).size(), testing::AllOf(testing::Gt(2u), testing::Lt(expected.size())));
    Engine::FrameLoop::ShutDown();
    EXPECT_EQ(log.Messages(LogType::Info), expected);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Halvane
