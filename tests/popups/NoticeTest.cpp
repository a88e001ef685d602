/*
 * Drives the notice popup through its queue, its scrolling and its quiet spell after a close.
 * Messages enter through ShowNotice or straight through AddMessage, and the tests read back either
 * the label on screen or the queued text. Time passes only inside the helpers that run frames, so
 * each expectation depends on the seconds spent by the calls before it. The server clock is set
 * separately from those frames.
 */
#include <gmock/gmock.h>

#include "PopupStage.h"
#include "framework/Utils.h"
#include "popups/NoticeMediator.h"
#include "services/App.h"

namespace Tovarin::Qor {
namespace {

using Testing::Frames, Testing::Hands;
using UI::NoticeMediator;

struct Notice : Testing::PopupStage {
    /// The line once it shows that text; null if it has not by then.
    Ref<Engine::UiText> LineOnceItShows(const std::string& text, double seconds = 2) const {
        // Looked up anew on every try, because the popup may not exist yet when the wait starts.
        // After a timeout this can still hold a label with other text, hence the check before
        // returning it.
        Ref<Engine::UiText> line;
        const bool isShown = Frames::RunUntil(
            [&] {
                const auto part = PartAfter(0, "Text");
                line = part ? part->GetComponent<Engine::UiText>() : nullptr;
                return line && line->GetText() == text;
            },
            seconds);
        return isShown ? line : nullptr;
    }

    bool IsOpen(double seconds) const { return static_cast<bool>(PartAfter(seconds, "Text")); }

    /// The right edge of the strip that the line scrolls across, in the strip's own space.
    float Edge() const {
        const Engine::Rect strip = Require(Engine::UiRect::Of(PartAfter(0, "Message").get()), "the strip").GetRect();
        return strip.x + strip.width;
    }

    static float SecondsToCross(Engine::UiText& line, float edge) {
        return (line.GetPreferredWidth() + 2 * edge) / NoticeMediator::scrollSpeed;
    }

    static std::string Spaced(std::initializer_list<std::string> messages) {
        std::string line;
        for (const std::string& message : messages) line += (line.empty() ? "" : std::string(15, ' ')) + message;
        return line;
    }
};

TEST_F(Notice, ABurstOpensOnceAfterItsLastMessageWithTheFiveNewestFirst) {
    for (const char* message : {"one", "two", "three", "four", "five", "six"}) {
        popups.ShowNotice(message);
        Frames::RunFor(0.16);
    }
    // This looks 0.46 s after the last message but 1.26 s after the first, so a delay counted from
    // the first message would show up here.
    EXPECT_FALSE(IsOpen(0.3));
    EXPECT_TRUE(LineOnceItShows(Spaced({"six", "five", "four", "three", "two"}), 0.4));
    EXPECT_EQ(NoticeMediator::GetMessage(), "");
}

TEST_F(Notice, ScrollsFromBeyondOneEdgeToBeyondTheOtherAndThenPlaysWhatCameMeanwhile) {
    popups.ShowNotice("Transfer window opens at noon");
    const auto line = LineOnceItShows("Transfer window opens at noon");
    ASSERT_TRUE(line);
    const float edge = Edge(), seconds = SecondsToCross(*line, edge);
    const auto x = [&] { return line->GetUiRect().GetLocalPosition().x; };
    EXPECT_NEAR(x(), line->GetPreferredWidth() + edge, 6);

    popups.ShowNotice("Derby on Sunday");
    // Stops a tenth of a second before the end of the pass, where the first line must still be
    // moving in spite of the queued message.
    Frames::RunFor(seconds - 0.1);
    EXPECT_NEAR(x(), -edge + 0.1 * NoticeMediator::scrollSpeed, 6);
    ASSERT_TRUE(LineOnceItShows("Derby on Sunday", 0.3));
    EXPECT_FALSE(IsOpen(SecondsToCross(*line, edge) + 0.1));
}

// A pass that the close cut short once went on unseen, and its end closed the next notice early.
TEST_F(Notice, AfterThePlayerClosesItMessagesOnlyQueueForAWhile) {
    popups.ShowNotice("Derby on Sunday");
    const auto first = LineOnceItShows("Derby on Sunday");
    ASSERT_TRUE(first);
    // Measured before the tap, since Edge needs the strip to be on screen.
    const float firstPass = SecondsToCross(*first, Edge());
    Hands::Tap(*PartAfter(0, "BtnClose"));
    EXPECT_FALSE(IsOpen(0.5));

    const auto now = Utils::CurrentTime();
    // Sixty seconds after the close a message must only be queued; at 130 seconds the next one
    // opens the popup and brings the queued one along, newest first.
    App::SetServerTime(now + 60);
    popups.ShowNotice("Kick-off moved");
    EXPECT_FALSE(IsOpen(1));
    App::SetServerTime(now + 130);
    popups.ShowNotice("Tickets on sale");
    EXPECT_TRUE(LineOnceItShows(Spaced({"Tickets on sale", "Kick-off moved"})));
    EXPECT_TRUE(IsOpen(firstPass));
}

TEST_F(Notice, AShorterQueueLosesOneOldMessageAtATime) {
    for (const char* message : {"a", "b", "c", "d"}) NoticeMediator::AddMessage(message);
    // Lowered while four messages wait. Adding "e" drops just "a", which leaves four and not two,
    // and adding "f" drops just "b". The new spacing also applies to messages queued before it
    // changed.
    NoticeMediator::maxMessageCount = 2;
    NoticeMediator::messageSpacing = 1;
    NoticeMediator::AddMessage("e");
    EXPECT_EQ(NoticeMediator::GetMessage(), "e d c b");
    NoticeMediator::AddMessage("f");
    EXPECT_EQ(NoticeMediator::GetMessage(), "f e d c");
}

}  // namespace
}  // namespace Tovarin::Qor
