/*
 * Tests the debugging components on a live stage: a tool that opens connections until a limit, a
 * frame rate label, and a template that holds them together with two more. The connection tests
 * use a real loopback server and drive the tool through its button action and its input field. The
 * frame rate tests step frames of a chosen length, so the expected text can be worked out. Both
 * fixtures build on a UiStage whose root carries their controls.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/system/Application.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/UiText.h"
#include "game/debug/DebuggerContainer.h"
#include "game/debug/ShowFps.h"
#include "game/debug/Test.h"
#include "game/debug/UIDebug.h"
#include "support/Content.h"
#include "support/LogCapture.h"
#include "support/TcpPeer.h"
#include "support/UiStage.h"

namespace {

using Engine::InputField, Engine::Ref, Engine::UiText;
using Testing::Frames;

/// The stress tool on a screen of its own, with its button's label, its status line and its field.
struct StressTool : testing::Test, Testing::UiStage {
    // The tool is a member, so it exists before this body runs. Its controls are set before the
    // first frame, so that it has them once it begins to work.
    StressTool() {
        tool->buttonText = Add<UiText>({0, 0, 200, 40});
        tool->consoleText = Add<UiText>({0, 50, 200, 40});
        tool->limitText = Add<InputField>({0, 100, 200, 40});
        tool->limitText->SetLabel(Add<UiText>({0, 0, 200, 40}, tool->limitText));
        Frames::Step();
    }

    std::string Status() const { return tool->consoleText->GetText(); }

    Ref<::Test> tool = root->AddComponent<::Test>();
};

TEST_F(StressTool, OpensAConnectionAFrameToTheLoopbackServerThenQuitsAndClosesThemWhenItGoes) {
    const auto server = Testing::TcpPeer::ListeningOn(::Test::Port);
    tool->limitText->SetText("3");
    // Starts the test but does not connect yet; the connections follow one to a frame.
    tool->SocketTest();
    EXPECT_EQ(tool->buttonText->GetText(), "退出");

    // The label counts the connections, and the quit must come with the third, not before it. That
    // is why the quit flag is checked ahead of each step.
    for (const char* status : {"线程数：1", "线程数：2", "线程数：3"}) {
        EXPECT_FALSE(Engine::Application::IsQuitting());
        Frames::Step();
        EXPECT_EQ(Status(), status);
    }
    EXPECT_TRUE(Engine::Application::IsQuitting());

    std::vector<Testing::TcpPeer> connections;
    connections.reserve(3);
    for (int i = 0; i < 3; ++i) connections.push_back(server.Accept());
    // More frames give the tool the chance to go past its limit, which the empty queue of the
    // server then rules out.
    Frames::Step(5);
    EXPECT_FALSE(server.HasInput()) << "no fourth connection";

    root->Destroy();
    Frames::Step();
    // An empty read means that the other end has closed the stream.
    for (const Testing::TcpPeer& connection : connections) EXPECT_EQ(connection.Read(1), "") << "it has closed";
    Engine::FrameLoop::ShutDown();
}

TEST_F(StressTool, ThePressThatEndsATestQuitsAndOneWithoutALimitStartsNothing) {
    // No number can be read from this, so no connection is opened and the label stays as it was.
    tool->limitText->SetText("abc");
    tool->SocketTest();
    Frames::Step(3);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(tool->buttonText->GetText(), "") << "a test without a limit does not show as one";
    EXPECT_FALSE(Engine::Application::IsQuitting());

    // The press before still counted as a start, so this one ends the test and quits.
    tool->SocketTest();
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_F(StressTool, KeepsItsLimitBetweenOneAndAHundred) {
    // Numbers outside the range go to its nearer end, and a text that is no number becomes 1.
    for (const auto& [typed, kept] : {std::pair{"250", "100"}, {"0", "1"}, {"-3", "1"}, {"abc", "1"}, {"42", "42"}}) {
        tool->limitText->SetText(typed);
        tool->OnInputChanged();
        EXPECT_EQ(tool->limitText->GetText(), kept) << typed;
    }
}

struct FrameRate : testing::Test, Testing::UiStage {
    /// Runs frames of that real length, and tells what the label showed at the end.
    std::string After(int frames, double seconds = 1.0 / 30) const {
        // Cleared first, so an empty result means that the label was not updated during these
        // frames.
        label->SetText("");
        Frames::Step(frames, seconds);
        return label->GetText();
    }

    Ref<UiText> label = Add<UiText>({0, 0, 200, 40});
    Ref<ShowFps> counter = label->GetSceneObject().AddComponent<ShowFps>();
};

TEST_F(FrameRate, AveragesTheRateOverEachHalfSecondOfGameTime) {
    // Fourteen frames at 1/30 make about 0.47 seconds, just short of an update; two more carry it
    // past 0.5.
    EXPECT_EQ(After(14), "");
    EXPECT_EQ(After(2), "FPS:30.00");

    Engine::Time::SetScale(0.5f);
    EXPECT_EQ(After(28), "") << "half a second of game time takes a whole one";
    // The interval follows game time but the rate does not: at half speed it still shows 30, not
    // 60.
    EXPECT_EQ(After(4), "FPS:30.00");

    Engine::Time::SetScale(0);
    // Game time stands still, so the interval never fills.
    EXPECT_EQ(After(30), "");
    Engine::Time::SetScale(1);
    EXPECT_EQ(After(16), "FPS:30.00") << "stopped time is left out of the average";
}

TEST(FrameRateWithoutALabel, SaysSoAndSwitchesItselfOff) {
    // Has to be there before the frame in which the component looks for its label.
    const Testing::LogCapture log;
    const auto counter = Engine::SceneObject::Create("counter")->AddComponent<ShowFps>();
    Frames::Step();
    EXPECT_THAT(log.Messages(Engine::LogType::Info), testing::Contains("FramesPerSecond needs a GUIText component!"));
    // Switched off, it does not look for the label again in later frames.
    EXPECT_FALSE(counter->IsEnabled());
}

TEST(DebugTools, ATestSceneHoldsThemAll) {
    // The "./" paths in the template name children of the object, and the tool's fields are to end
    // up with the text and input components on them. The interval shows that a plain number is
    // taken over as well.
    const auto bundle = Testing::OpenBundle("debug", {{"Bench.template.json", R"({
        "components": {
            "Test": { "buttonText": "./Button", "consoleText": "./Console", "limitText": "./Limit" },
            "UIDebug": {},
            "Tovarin.Qor.DebuggerContainer": {}
        },
        "children": [
            { "name": "Button", "components": { "UiText": {} } },
            { "name": "Console", "components": { "UiText": {} } },
            { "name": "Limit", "components": { "InputField": {} } },
            { "name": "Rate", "components": { "UiText": {}, "ShowFps": { "updateInterval": 2 } } }
        ]
    })"}});
    // The checks run on a copy, so the references have to hold there and not just in the loaded
    // template.
    const Ref<Engine::SceneObject> bench = bundle->Load<Engine::SceneObject>("Bench")->Copy();
    const auto tool = bench->RequireComponent<::Test>();
    EXPECT_EQ(tool->consoleText->GetName(), "Console");
    EXPECT_EQ(tool->limitText->GetName(), "Limit");
    EXPECT_TRUE(bench->GetComponent<UIDebug>());
    EXPECT_TRUE(bench->GetComponent<Tovarin::Qor::DebuggerContainer>());
    EXPECT_EQ(bench->RequireChild("Rate").RequireComponent<ShowFps>()->updateInterval, 2);
}

}  // namespace
