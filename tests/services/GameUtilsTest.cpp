#include "services/GameUtils.h"

#include <gmock/gmock.h>

#include "framework/data/Data.h"

namespace Tovarin::Qor {
namespace {

TEST(GameUtils, WritesSizesAndAmountsShort) {
    const std::pair<std::int64_t, const char*> sizes[] = {
        {1023, "1023B"}, {1536, "1.5KB"}, {1 << 20, "1MB"}, {std::int64_t{1} << 61, "2048PB"}};
    for (const auto& [size, text] : sizes) EXPECT_EQ(GameUtils::FormatFilesize(size), text);

    const std::pair<float, const char*> amounts[] = {
        {9999, "9,999"}, {10'000, "10K"}, {9'999'000, "9,999K"}, {1e7, "10M"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(GameUtils::FormatNumber(amount), text);
}

TEST(GameUtils, ReadsRewardsAndSkipsBrokenOnes) {
    const auto rewards =
        GameUtils::RewardsToDataList("Coin: 40|broken|Item:2_ball&3_boot=50", Make<DataList>(), nullptr);
    std::vector<std::string> lines;
    for (const Ref<IData>& entry : *rewards) {
        const Ref<Data> reward = As<Data>(entry);
        lines.push_back(reward->GetString("Type") + " " + reward->GetString("Value") + reward->GetString("Parameter"));
    }
    EXPECT_THAT(lines, testing::ElementsAre("Coin 40", "Item 2ball", "Item 3boot"));
}

}  // namespace
}  // namespace Tovarin::Qor
