/*
 * Posts input events and checks what each frame then reports for the mouse, fingers and keys; a
 * last case checks which addresses may be opened. Post queues the events and BeginFrame takes as
 * many as one frame can show, so several changes of one button, finger or key spread over
 * successive frames. The tests share the static Input state, and within each test the order of
 * posts and frames decides the result.
 */
#include "engine/system/input/Input.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/system/Application.h"
#include "support/Near.h"

namespace Engine {
namespace {

using enum MouseButton;

TEST(Input, SpreadsAQuickClickOverFramesWhereItHappened) {
    // Press, release and a later move arrive before a single frame has begun.
    for (const InputEvent& event :
         std::vector<InputEvent>{MouseMoved{{1, 1}}, MouseMoved{{5, 5}}, MouseButtonChanged{Primary, true},
                                 MouseButtonChanged{Primary, false}, MouseMoved{{25, 5}}})
        Input::Post(event);

    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPressed(Primary));
    // The moves before the press are merged, but the release and the move after it wait, so the
    // click is seen where it happened.
    EXPECT_EQ(Input::GetMousePosition(), Vector2(5, 5));
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasReleased(Primary));
    EXPECT_EQ(Input::GetMousePosition(), Vector2(5, 5));
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasReleased(Primary));
    // The last move of 20 comes through in the third frame, and the axis reports a tenth of it.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 2);
}

TEST(Input, FollowsFingersAndLetsTheFirstDriveTheMouse) {
    // Writes one letter for each touch, the first of its phase name, in the order of GetTouches.
    const auto phasesAfter = [](std::initializer_list<TouchChanged> events) {
        for (const TouchChanged& event : events) Input::Post(event);
        Input::BeginFrame();
        std::string phases;
        for (const Touch& touch : Input::GetTouches()) phases += EnumName(touch.phase)[0];
        return phases;
    };
    // Finger 7 goes down and moves in one batch. Its move waits behind its start, so both fingers
    // begin in this frame and the move shows in the next, without new events.
    EXPECT_EQ(phasesAfter({{7, {1, 1}, true}, {8, {50, 50}, true}, {7, {4, 1}, true}}), "BB");
    EXPECT_TRUE(Input::WasPressed(Primary));
    EXPECT_EQ(phasesAfter({}), "MS");
    EXPECT_EQ(Input::GetTouches()[0].delta, Vector2(3, 0));
    // Finger 7 ends while finger 8 moves. The ended touch is still listed for this frame and is
    // gone in the one after.
    EXPECT_EQ(phasesAfter({{7, {4, 1}, false}, {8, {60, 50}, true}}), "EM");
    EXPECT_TRUE(Input::WasReleased(Primary));
    EXPECT_EQ(Input::GetMousePosition(), Vector2(4, 1));
    EXPECT_EQ(phasesAfter({}), "S");
}

TEST(Input, ARepeatIsAStrokeButNoPress) {
    Input::Post(KeyChanged{KeyCode::LeftShift, true});
    Input::Post(KeyChanged{KeyCode::Left, true});
    // A second press without a release between is what a held key sends as a repeat.
    Input::Post(KeyChanged{KeyCode::Left, true});
    Input::Post(TextTyped{"é"});
    // The number lies outside the known keys and must pass without effect.
    Input::Post(KeyChanged{KeyCode{9999}, false});
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPressed(KeyCode::Left));
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasPressed(KeyCode::Left));
    // The second frame holds the repeat, with shift still down, and the typed text.
    ASSERT_EQ(Input::GetKeyStrokes().size(), 2u);
    EXPECT_TRUE(Input::GetKeyStrokes()[0].hasShift);
    EXPECT_EQ(Input::GetKeyStrokes()[1].text, "é");
}

TEST(Application, OpensNothingButWebAddresses) {
    // The leading space matters: the web scheme has to stand at the very start.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", " http://a"})
        EXPECT_THROW(Application::OpenUrl(url), Error) << url;
}

}  // namespace
}  // namespace Engine
