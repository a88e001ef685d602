/*
 * Tests the helpers that turn sizes, amounts, rewards, durations and dates into text or data, sign
 * requests, and lock a control for a while. Countdown and date patterns come from the language
 * manager's string table, so those tests write their patterns there before they format. Dates of
 * "now" and the control's lock follow the test clock, which moves only as frames are run.
 */
#include "services/GameUtils.h"

#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "framework/data/Data.h"
#include "resources/LanguageManager.h"
#include "services/constants/AppConst.h"
#include "support/Frames.h"
#include "support/UiStage.h"

namespace Tovarin::Qor {
namespace {

TEST(GameUtils, WritesSizesAndAmountsShort) {
    // PB is the largest unit, so 2^61 bytes are written as 2048PB and not in a higher one. A
    // fraction of zero is left out.
    const std::pair<std::int64_t, const char*> sizes[] = {
        {1023, "1023B"}, {1536, "1.5KB"}, {1 << 20, "1MB"}, {std::int64_t{1} << 61, "2048PB"}};
    for (const auto& [size, text] : sizes) EXPECT_EQ(GameUtils::FormatFilesize(size), text);

    // Thousands are shortened from 10,000 on and millions from ten million, so 9,999,000 is still
    // 9,999K.
    const std::pair<float, const char*> amounts[] = {
        {9999, "9,999"}, {10'000, "10K"}, {9'999'000, "9,999K"}, {1e7, "10M"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(GameUtils::FormatNumber(amount), text);
}

TEST(GameUtils, ReadsRewardsAndSkipsBrokenOnes) {
    // Entries are separated by "|" and the rewards within one by "&". "broken" has no colon and is
    // skipped, the space before 40 is trimmed, and what follows "=" is dropped. In "2_ball" the
    // number becomes the Value and the rest the Parameter.
    const auto rewards =
        GameUtils::RewardsToDataList("Coin: 40|broken|Item:2_ball&3_boot=50", Make<DataList>(), nullptr);
    std::vector<std::string> lines;
    for (const Ref<IData>& entry : *rewards) {
        const Ref<Data> reward = As<Data>(entry);
        lines.push_back(reward->GetString("Type") + " " + reward->GetString("Value") + reward->GetString("Parameter"));
    }
    EXPECT_THAT(lines, testing::ElementsAre("Coin 40", "Item 2ball", "Item 3boot"));
}

TEST(GameUtils, CountsDownAtTheLevelOfTheLargestPartWithinItsBounds) {
    const Ref<Data> strings = LanguageManager::Instance()->GetStrings();
    // Each pattern starts with its own level, so the result tells which one was chosen. The parts
    // run from {4} for days down to {0} for hundredths of a second.
    for (int level = 1; level <= 4; ++level)
        strings->Set(fmt::format("Time.Counter.{}", level), fmt::format("{} {{4}}|{{3}}|{{2}}|{{1}}|{{0}}", level));
    strings->Set("Clock.2", "{2}:{1}");

    constexpr std::int64_t Hour = 3'600'000, Minute = 60'000, Second = 1000, Day = 24 * Hour;
    struct Case {
        std::int64_t duration;
        int minLevel, maxLevel, padding;
        const char* expected;
    };
    // The largest part that is not zero picks the level, kept within the bounds. Parts above the
    // level are folded into it: 1 h 2 min 5 s at level 2 is 62 minutes, and a day and an hour at
    // level 3 are 25 hours. Half a second is raised to level 2 by the lower bound. Padding 0
    // writes a plain 0 where 1 and 2 write 00, and days are not padded.
    for (const auto& [duration, minLevel, maxLevel, padding, expected] : {
             Case{Hour + 2 * Minute + 5 * Second, 1, 4, 1, "3 0|01|02|05|00"},
             {Hour + 2 * Minute + 5 * Second, 1, 2, 1, "2 0|00|62|05|00"},
             {500, 2, 4, 0, "2 0|0|0|0|50"},
             {59'999, 1, 4, 2, "1 0|00|00|59|99"},
             {Minute, 1, 4, 2, "2 0|00|01|00|00"},
             {5 * Second, 3, 4, 2, "3 0|00|00|05|00"},
             {Day + Hour + Minute + Second + 250, 1, 4, 2, "4 1|01|01|01|25"},
             {Day + Hour + Minute + Second + 250, 1, 3, 2, "3 0|25|01|01|25"},
             {12 * Day, 1, 4, 2, "4 12|00|00|00|00"},
         }) {
        EXPECT_EQ(GameUtils::FormatTimeCounter(duration, minLevel, maxLevel, GameUtils::DefaultCounterKey, padding),
                  expected)
            << duration << " from " << minLevel << " to " << maxLevel;
    }
    // Ninety minutes reach level 3, for which "Clock" has no pattern, and the answer is empty.
    // Capped at level 2 the hour turns into minutes.
    EXPECT_EQ(GameUtils::FormatTimeCounter(90 * Minute, 1, 4, "Clock"), "") << "level 3, which the table lacks";
    EXPECT_EQ(GameUtils::FormatTimeCounter(90 * Minute, 1, 2, "Clock"), "90:00");
}

TEST(GameUtils, WritesDatesByTheLanguagesPatternsAtEightHoursEastUnlessAskedForUtc) {
    const Ref<Data> strings = LanguageManager::Instance()->GetStrings();
    strings->Set("Date.DateFormat", "yyyy-MM-dd");
    strings->Set("Date.TimeFormat", "HH:mm:ss");
    strings->Set("Date.DateTimeFormat", "dd/MM/yyyy HH:mm");

    // 2023-12-31 23:00:00 UTC.
    constexpr std::int64_t LastHourOf2023 = 1'704'063'600;
    // Eight hours on, 23:00 is 07:00 of the next day, here of the next year too. Only the last
    // case, with true, stays at UTC.
    EXPECT_EQ(GameUtils::FormatDate(LastHourOf2023), "2024-01-01");
    EXPECT_EQ(GameUtils::FormatTime(LastHourOf2023), "07:00:00");
    EXPECT_EQ(GameUtils::FormatDateTime(LastHourOf2023), "01/01/2024 07:00");
    EXPECT_EQ(GameUtils::FormatDateAs("yyyy-MM-dd HH:mm", LastHourOf2023, true), "2023-12-31 23:00");

    // The wall clock starts at 2024-01-01 00:00:00 UTC.
    Testing::Frames::Step(1, 90);
    // A time of 0 means now: midnight UTC plus the 90 seconds stepped and eight hours.
    EXPECT_EQ(GameUtils::FormatTime(0), "08:01:30");
    EXPECT_EQ(GameUtils::FormatDate(0), "2024-01-01");
}

TEST(GameUtils, SignsTheTextWithTheKeyAppendedInOneDigest) {
    const std::pair<const char*, const char*> digests[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"caf\xc3\xa9", "07117fe4a1ebd544965dc19573183da2"},
    };
    for (const auto& [text, digest] : digests) EXPECT_EQ(GameUtils::Md5Encode(text), digest) << text;

    const std::string query = "account=7&time=1704067200";
    // The key follows the text with nothing between them, and both go through one digest.
    EXPECT_EQ(GameUtils::MakeSign(query), GameUtils::Md5Encode(query + AppConst::ApiSignKey));
    EXPECT_NE(GameUtils::MakeSign(query), GameUtils::MakeSign(query + "0"));
}

TEST(GameUtils, LocksAControlForAWhileAndLeavesOneThatIsGoneAlone) {
    const Testing::UiStage stage;
    const auto button = stage.Add<Engine::Button>({0, 0, 100, 40});
    GameUtils::AvoidRepetition(*button, 0.5f);
    GameUtils::AvoidRepetition(*stage.Add<Engine::Button>({0, 100, 100, 40}), 0.5f);
    EXPECT_FALSE(button->IsInteractableSelf());

    Testing::Frames::RunFor(0.4);
    EXPECT_FALSE(button->IsInteractableSelf());
    // The second button goes after 0.4 s, while its lock is still running. When the lock ends at
    // 0.5 s it must find the button gone and do nothing, and still release the first one.
    stage.root->GetChild(1).Destroy();
    Testing::Frames::RunFor(0.2);
    EXPECT_TRUE(button->IsInteractableSelf());
}

}  // namespace
}  // namespace Tovarin::Qor
