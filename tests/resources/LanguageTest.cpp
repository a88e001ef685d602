#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/text/RightToLeft.h"
#include "engine/ui/text/UiText.h"
#include "resources/LanguageManager.h"
#include "support/Content.h"

namespace Halvane {
namespace {

using Engine::TextAnchor;

struct Language : testing::Test {
    const Testing::BuiltInContent content{{
        {"Lang/en.json", R"({"Match.Score": "{0}:{1}", "Odd": "{10} {", "TextAlignment": "middleright"})"},
        {"Lang/ar.json", R"({"Hello": "سلام {0}", "TextAlignment": "LowerRight"})"},
        {"Lang/list.json", "[]"},
    }};
    LanguageManager& language = *LanguageManager::Instance();
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(Language, LooksUpInAnyCaseAndFillsInArguments) {
    language.Initialize("Lang", {"en"}, "", count);
    EXPECT_FALSE(language.IsInited());
    language.Initialize("Lang", {"en"}, "en", count);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(language.IsExists("MATCH.score"));
    EXPECT_EQ(language.Get("match.SCORE"), "{0}:{1}");
    EXPECT_EQ(language.Get("Match.Score", {2}), "2:");
    EXPECT_EQ(language.Get("Missing", {2}), "");
    EXPECT_EQ(language.Get("Odd", {2}), "{10} {");
    EXPECT_EQ(language.GetTextAlignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(language.DealArabic("سلام"), "سلام");
}

TEST_F(Language, ReloadsUnlessTheLanguageIsCurrentAndUnlisted) {
    language.Initialize("Lang", {"en"}, "en");
    const auto reloads = [&](const std::string& code, bool force) {
        const Ref<Data> before = language.GetStrings();
        language.SetLanguage(code, count, force);
        return language.GetStrings() != before;
    };
    EXPECT_TRUE(reloads("en", false));
    EXPECT_TRUE(reloads("ar", false));
    EXPECT_FALSE(reloads("ar", false));
    EXPECT_TRUE(reloads("ar", true));
    EXPECT_FALSE(reloads("list", false));
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(reloads("missing", false));
    EXPECT_EQ(calls, 5);
}

TEST_F(Language, ReshapesTheLabelsOfARightAlignedLanguage) {
    language.Initialize("Lang", {}, "ar");
    const auto object = Make<SceneObject>("Label");
    EXPECT_THROW(language.UpdateText(object, "Hello"), Error);
    const auto label = object->AddComponent<Engine::UiText>();
    language.UpdateText(object, "Hello", {7});
    EXPECT_EQ(label->GetText(), Engine::ShapeRightToLeft("سلام 7"));
    EXPECT_NE(label->GetSettings().alignment, TextAnchor::LowerRight);
    language.SetTextComponentAlignment(label);
    EXPECT_EQ(label->GetSettings().alignment, TextAnchor::LowerRight);
}

}  // namespace
}  // namespace Halvane
