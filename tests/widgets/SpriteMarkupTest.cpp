/*
 * Checks the rules for picture tags in text and the sheets that hold the pictures. Tags are
 * searched and text is cleaned through static functions, without a stage, from tables of input and
 * expected result. The sheets are either built in memory or loaded from a JSON file beside a PNG,
 * which the fixture puts in place as built-in content.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/AssetSet.h"
#include "engine/assets/BuiltInResources.h"
#include "support/Content.h"
#include "widgets/SpriteSheets.h"
#include "widgets/sprites/SpriteInputField.h"
#include "widgets/sprites/SpriteText.h"

namespace Tovarin::Qor::UI {
namespace {

using testing::ElementsAre, testing::HasSubstr;

constexpr char Smile[] = "<quad name=smile size=24 />";

// Writes each tag found as name, start, length and size, so that one string compares them all: a
// tag "smile" of 27 characters at the start with size 24 gives "[smile@0+27 24x24]".
std::string Tags(std::string_view text) {
    std::string found;
    for (const SpriteTagInfor& tag : SpriteText::FindTags(text))
        found += fmt::format("[{}@{}+{} {}x{}]", tag.name, tag.index, tag.Length, tag.size.x, tag.size.y);
    return found;
}

// Sizes need two digits from 10 to 49. A name runs up to the size and may hold spaces, line breaks
// or quotes, which stay part of it. The word "quad" must be in lower case with white space after
// it, and the closing slash is required. Starts are not counted in UTF-8 bytes: the tag after one
// Chinese character starts at 1, not 3.
TEST(SpriteMarkup, ATagNamesAPictureAndASizeFromTenToFortyNine) {
    const std::pair<std::string, std::string> cases[] = {
        {Smile, "[smile@0+27 24x24]"},
        {"<quad name=a size=9 />|<quad name=b size=50 />|<quad name=c size=100 />", ""},
        {"<quad name=a size=10 />|<quad name=b size=49 />", "[a@0+23 10x10][b@24+23 49x49]"},
        {"<quad name=\"ball\" size=30 />", "[\"ball\"@0+28 30x30]"},
        {"<quad name=red card size=30 />", "[red card@0+30 30x30]"},
        {"<quad name=a\tsize=30/>", "[a@0+22 30x30]"},
        {"<quadname=a size=30 />|<QUAD name=a size=30 />|<quad name=a size=30 >", ""},
        {"球<quad name=a\nb size=30 />", "[a\nb@1+25 30x30]"},
    };
    for (const auto& [text, tags] : cases) EXPECT_EQ(Tags(text), tags) << text;
}

// The rest of a broken tag goes when a character stands where its bracket is missing: both "a"
// before a tag without its front and "b" after one without its end survive alone. At the very
// start or end of the text, with no such character, the rest stays and its stray bracket turns
// full width. Square brackets around a complete tag become angle brackets.
TEST(SpriteMarkup, CleaningKeepsCompleteTagsAndRemovesTheRestsOfBrokenOnes) {
    const std::string tag = Smile;
    const std::pair<std::string, std::string> cases[] = {
        {"a < b > c", "a ＜ b ＞ c"},
        {"<b>x</b>", "＜b＞x＜/b＞"},
        {"a" + tag + "b", "a" + tag + "b"},
        {"a<quad name=smile size=24 /b", "ab"},
        {"a<quad name=smile size=24 /", "a＜quad name=smile size=24 /"},
        {"aquad name=smile size=24 />b", "ab"},
        {"quad name=smile size=24 />b", "quad name=smile size=24 /＞b"},
        {"<quad name=<b> size=24 />", "<quad name=＜b＞ size=24 />"},
        {"[quad name=smile size=24 /]", tag},

        // Neither a ">" after a tag nor a broken tag before one takes the tag with it.
        {tag + "x>", tag + "x＞"},
        {"a" + tag + "b" + tag + "c>", "a" + tag + "b" + tag + "c＞"},
        {"a<b /" + tag, "a" + tag},
        {tag + "quad name=a size=24 />" + tag, tag + tag},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(SpriteInputField::Clean(typed), kept) << typed;
}

// Two entries differ only in case, and the first of them wins: "Smile" finds entry 0, not entry 2.
// An unknown name falls back to the first picture, but an empty name and a place outside 0 to 3
// give null.
TEST(SpriteMarkup, ASheetFindsPicturesByPlaceOrByNameInAnyCase) {
    const auto sheet = Testing::MakeRow({"smile", "Wink", "SMILE", "cry"});
    const auto& infos = *sheet->listSpriteInfo;
    EXPECT_EQ(sheet->GetCount(), 4);
    EXPECT_EQ(sheet->GetSprite(1), infos[1]->sprite);
    EXPECT_EQ(sheet->GetSprite(-1), nullptr);
    EXPECT_EQ(sheet->GetSprite(4), nullptr);
    // The pictures are 32 wide and stand in a row, so the fourth starts at 3 * 32 = 96.
    EXPECT_EQ(sheet->GetSprite(3)->GetRect(), (Engine::Rect{96, 0, 32, 32}));

    EXPECT_EQ(sheet->GetSpriteById("WINK"), infos[1]->sprite);
    EXPECT_EQ(sheet->GetSpriteById("Smile"), infos[0]->sprite);
    EXPECT_EQ(sheet->GetSpriteById("nobody"), infos[0]->sprite);
    EXPECT_EQ(sheet->GetSpriteById(""), nullptr);
    // The keys are in lower case, and the second "smile" adds none, so four pictures give three
    // keys.
    EXPECT_THAT(sheet->GetIndexMap()->GetKeys(), ElementsAre("smile", "wink", "cry"));

    // The map stays as it was first made.
    infos[3]->id = "sob";
    // The new name is unknown to the map, so the lookup falls back to the first picture.
    EXPECT_EQ(sheet->GetSpriteById("sob"), infos[0]->sprite);
    // An empty sheet has no first picture to fall back on.
    EXPECT_EQ(Make<SpriteAsset>()->GetSpriteById("smile"), nullptr);
}

struct SheetFiles : testing::Test {
    Ref<SpriteAsset> Load(const std::string& sheet) {
        content.reset();
        // The two pictures differ in size, so a test can tell by the size which of them a sheet
        // took.
        content.emplace(Testing::Content{{"UI/Faces.png", std::string(AsText(Engine::Bitmap({64, 32}).ToPng()))},
                                         {"UI/Other.png", std::string(AsText(Engine::Bitmap({8, 8}).ToPng()))},
                                         {"UI/Faces.sprites.json", sheet}});
        return As<SpriteAsset>(Engine::BuiltInResources::GetAssets()->Load("UI/Faces", TypeOf<SpriteAsset>()));
    }

    // Kept in the fixture so that the files stay in place after Load returns, until the next Load
    // or the end of the test.
    std::optional<Testing::BuiltInContent> content;
};

TEST_F(SheetFiles, CutsTheirPicturesFromThePictureBesideThem) {
    const auto sheet = Load(R"({"listSpriteInfo": [
        {"id": "smile", "rect": [0, 0, 32, 32]},
        {"id": "wink", "rect": [32, 0, 32, 32], "pivot": [0.5, 0]}]})");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->texSource->GetSize(), Engine::PixelSize(64, 32));
    EXPECT_EQ(sheet->GetSpriteById("wink")->GetTexture(), sheet->texSource);
    EXPECT_EQ(sheet->GetSpriteById("wink")->GetRect(), (Engine::Rect{32, 0, 32, 32}));
    EXPECT_EQ(sheet->listSpriteInfo->at(1)->pivot, Vector2(0.5f, 0));

    // A sheet that names its texture takes that one instead of the picture with its own name.
    const auto other = Load(R"({"texSource": "UI/Other", "listSpriteInfo": []})");
    EXPECT_EQ(other->texSource->GetSize(), Engine::PixelSize(8, 8));
}

TEST_F(SheetFiles, NameTheEntryThatIsBroken) {
    // The entry's place in the message counts from zero. The second sheet fails because its
    // picture would end at 40 + 32 = 72, beyond the texture's width of 64.
    for (const auto& [sheet, error] : {
             std::pair{R"({"listSpriteInfo": [{"id": "a", "rect": [0, 0, 8, 8]}, {"rect": [0, 0, 8, 8]}]})",
                       "listSpriteInfo[1]: a picture needs an id"},
             {R"({"listSpriteInfo": [{"id": "a", "rect": [40, 0, 32, 32]}]})", "does not lie in the 64x32 texture"},
             {R"({"listSpriteInfo": [{"id": "a"}]})", "listSpriteInfo[0]: its rect"},
             {R"({"listSpriteInfo": [{"name": "a"}]})", "listSpriteInfo[0]"},
         }) {
        try {
            Load(sheet);
            // Reached when Load accepts the broken sheet; without this line such a case would pass
            // unnoticed.
            ADD_FAILURE() << sheet;
        } catch (const Error& thrown) {
            EXPECT_THAT(thrown.what(), HasSubstr("UI/Faces.sprites.json")) << sheet;
            EXPECT_THAT(thrown.what(), HasSubstr(error));
        }
    }
}

}  // namespace
}  // namespace Tovarin::Qor::UI
