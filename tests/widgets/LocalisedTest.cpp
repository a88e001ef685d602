/*
 * Tests three components that take a text, an alignment or a picture from the current language.
 * Each test creates widgets before or after LoadTable has loaded a language from the built-in
 * content served by the fixture, lets some time pass, and reads the widget. The order matters,
 * because a text takes its string once and an alignment is fixed when the label is first seen.
 */
#include <gmock/gmock.h>

#include "engine/text/RightToLeft.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "resources/LanguageManager.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/UiStage.h"
#include "widgets/text/LanguageImage.h"
#include "widgets/text/LanguageText.h"
#include "widgets/text/LanguageTextAlignment.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::TextAnchor, Engine::UiImage, Engine::UiText;
using Testing::Frames;

struct Localised : testing::Test, Testing::UiStage {
    /// A label with a language text, whose settings are made before it is created.
    Ref<LanguageText> AddText(const std::string& key, bool forceAlignment = false) const {
        // The starting text and alignment match nothing in the tables, so a test can tell an
        // untouched label from one that was set. The object is switched off while the component is
        // added, so that key and forceAlignment are in place when it first becomes active.
        const auto label = Add<UiText>({0, 0, 200, 40});
        label->SetText("Template");
        label->Set(&Engine::TextSettings::alignment, TextAnchor::MiddleCenter);
        label->GetSceneObject().SetActive(false);
        auto text = label->GetSceneObject().AddComponent<LanguageText>();
        text->key = key;
        text->forceAlignment = forceAlignment;
        label->GetSceneObject().SetActive(true);
        return text;
    }

    void LoadTable(const std::string& language) const {
        LanguageManager::Instance()->Initialize("Lang", {}, language);
        ASSERT_TRUE(Frames::RunUntil([] { return LanguageManager::Instance()->IsInited(); }, 1));
    }

    const Testing::BuiltInContent content{Testing::Content{
        {"Lang/en.json", R"({"Match.Title": "Kick-off", "TextAlignment": "LowerRight"})"},
        {"Lang/ar.json", R"({"Match.Title": "مباراة", "TextAlignment": "UpperRight"})"},
        {"Lang/en/Common/Title.png", std::string(AsText(Engine::Bitmap({2, 2}).ToPng()))},
        {"Lang/en/Common/Badge.png", std::string(AsText(Engine::Bitmap({2, 2}).ToPng()))},
    }};
};

TEST_F(Localised, ATextWaitsForTheTableAndThenShowsItsKeyOnce) {
    // The key is written in lower case and the table has "Match.Title", so the lookup must ignore
    // case. After loading, a key that is not in the table empties the label, while an empty key
    // leaves it alone.
    const auto title = AddText("match.title"), missing = AddText("Match.Missing"), keyless = AddText("");
    Frames::RunFor(0.5);
    for (const auto& text : {title, missing, keyless}) EXPECT_EQ(text->GetText(), "Template");

    LoadTable("en");
    Frames::RunFor(0.2);
    EXPECT_EQ(title->GetText(), "Kick-off");
    EXPECT_EQ(missing->GetText(), "");
    EXPECT_EQ(keyless->GetText(), "Template");

    LoadTable("ar");
    Frames::RunFor(0.5);
    EXPECT_EQ(title->GetText(), "Kick-off") << "a change of language is not followed";
    // With a table already loaded the text is there at once, without a frame in between.
    EXPECT_EQ(AddText("match.title")->GetText(), Engine::ShapeRightToLeft("مباراة"));
}

TEST_F(Localised, AlignmentIsTheLanguagesAsItIsWhenTheLabelIsFirstSeen) {
    const auto early = AddText("Match.Title", true);
    LoadTable("en");
    const auto late = AddText("Match.Title", true), unforced = AddText("Match.Title");
    Frames::RunFor(0.3);
    // This label was seen before any table was loaded, so it was forced to UpperLeft, and the
    // table that came later does not change it.
    EXPECT_EQ(early->GetComponent<UiText>()->GetSettings().alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(late->GetComponent<UiText>()->GetSettings().alignment, TextAnchor::LowerRight);
    EXPECT_EQ(unforced->GetComponent<UiText>()->GetSettings().alignment, TextAnchor::MiddleCenter);

    const auto aligned = Add<UiText>({0, 0, 9, 9});
    aligned->GetSceneObject().AddComponent<LanguageTextAlignment>();
    Frames::Step();
    EXPECT_EQ(aligned->GetSettings().alignment, TextAnchor::LowerRight);
}

TEST_F(Localised, AnImageShowsThePictureOfItsLanguageAndLoadsOnlyANewPath) {
    const auto image = Add<UiImage>({0, 0, 9, 9})->GetSceneObject().AddComponent<LanguageImage>();
    // The path is relative to the language's folder and has no extension: under "en" it leads to
    // Lang/en/Common/Title.png, and the sprite is named after the last part.
    image->SetImagePath("Common/Title");
    Frames::RunFor(0.5);
    EXPECT_FALSE(image->GetImage()->GetSprite());

    LoadTable("en");
    Frames::RunFor(0.3);
    ASSERT_TRUE(image->GetImage()->GetSprite());
    EXPECT_EQ(image->GetImage()->GetSprite()->GetName(), "Title");
    EXPECT_TRUE(image->GetSceneObject().IsActiveSelf());

    // Taking the sprite away by hand makes a repeated load visible: setting the same path again
    // must leave the image empty.
    image->GetImage()->SetSprite(nullptr);
    image->SetImagePath("Common/Title");
    Frames::RunFor(0.3);
    EXPECT_FALSE(image->GetImage()->GetSprite()) << "nothing is loaded again";
    image->SetImagePath("Common/Badge");
    Frames::RunFor(0.1);
    EXPECT_EQ(image->GetImage()->GetSprite()->GetName(), "Badge");

    // A picture that cannot be found turns the whole object off instead of leaving the Badge on
    // show.
    image->SetImagePath("Common/Missing");
    Frames::RunFor(0.3);
    EXPECT_FALSE(image->GetSceneObject().IsActiveSelf());
}

}  // namespace
}  // namespace Tovarin::Qor::UI
