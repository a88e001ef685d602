/*
 * Pins down the helpers in Utils: times, paths and texts, versions, files, compression, scene
 * trees and record lists. Most cases give an input with the exact result, odd ones included, so a
 * change of behaviour shows up here first. The time test sets the process's time zone and steps
 * the test clock, the folder test changes the working directory, and the compression test changes
 * a static limit. The file tests work inside a temporary folder.
 */
#include "framework/Utils.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Toggle.h"
#include "support/Frames.h"
#include "support/TempFolder.h"

namespace Halvane {
namespace {

using testing::ElementsAre;
using Texts = std::pair<const char*, const char*>;

TEST(Utils, ReadsAndConvertsTimes) {
    // In this notation the sign is reversed: minus two means two hours ahead of UTC. The C library
    // takes it up with tzset.
    setenv("TZ", "TEST-2", 1);
    tzset();
    // The clock then stands 1.5 seconds into 2024 in UTC; whole seconds drop the half.
    Testing::Frames::Step(1, 1.5);
    EXPECT_EQ(Utils::CurrentTime(), 1'704'067'201);
    EXPECT_EQ(Utils::CurrentTimeMillis(), 1'704'067'201'500);
    // Milliseconds since the start of the year 1, which lies 62'135'596'800 seconds before 1970.
    EXPECT_EQ(Utils::GetTicks(), 63'839'664'001'500);
    // Eight hours ahead of UTC, whatever the zone set above.
    EXPECT_EQ(Utils::GetDateTime(0).ToString(), "1970-01-01 08:00:00");
    EXPECT_EQ(Utils::GetTimeInMillis(Utils::GetDateTimeUTC(-5)), -5);
    // 1900 milliseconds read as 08:00:01.9; taken as local time two hours ahead of UTC that is
    // 06:00:01, and the fraction is dropped.
    EXPECT_EQ(Utils::DateTimeToStamp(Utils::GetDateTime(1900)), 6 * 3600 + 1);
    // The time is converted from the local zone but the given start is not, which leaves the two
    // hours between them.
    EXPECT_EQ(Utils::DateTimeToStamp(Utils::GetDateTime(0), Utils::GetDateTime(0)), -2 * 3600);
    EXPECT_THROW(Utils::GetDateTime(INT64_MAX), Error);
}

TEST(Utils, RewritesPathsAndTexts) {
    // Backslashes are turned first, then pairs of slashes are joined in one sweep, so three
    // slashes still leave two.
    for (auto [path, expected] : {Texts{"a\\b//c", "a/b/c"}, {"a///b", "a//b"}, {"a\\/b", "a/b"}})
        EXPECT_EQ(Utils::ReplacePath(path), expected);
    // The extension is taken out wherever it occurs, so ".b" vanishes from the folder too. A dot
    // in a folder alone is no extension, nor is one at the very end.
    for (auto [path, expected] :
         {Texts{"ui/a.b/c.b", "ui/a/c"}, {"u.i/panel", "u.i/panel"}, {"a.b.c", "a.b"}, {"a.", "a."}})
        EXPECT_EQ(Utils::GetPathWithoutExtension(path), expected);
    // Cuts at the first question mark, unless nothing stands before it.
    for (auto [path, expected] : {Texts{"x/y.grebund?1?2", "x/y.grebund"}, {"?1?2", "?1?2"}, {"", ""}})
        EXPECT_EQ(Utils::GetUrlFilePath(path), expected);
    for (auto [text, expected] : {std::pair{"", false}, {"...", true}, {"1.2.3.a", false}})
        EXPECT_EQ(Utils::IsIpAddress(text), expected);
    // Reverses whole characters; turning the bytes around would break the two of é and the four of
    // the emoji.
    EXPECT_EQ(Utils::ReverseString("aé😀b"), "b😀éa");
    // A lead byte with nothing after it becomes the replacement character.
    EXPECT_EQ(Utils::BytesToString(AsBytes("é\xC3")), "é\uFFFD");
}

TEST(Utils, ComparesVersionsByTheirNumbers) {
    // Parts compare as numbers, so 10 is above 2, and a version that merely has one part more is
    // the greater.
    for (auto [less, more] : {Texts{"1.2", "1.10"}, {"1.0", "1.0.0"}, {"1.9.9.9", "2.0"}}) {
        EXPECT_EQ(Utils::CompareVersion(less, more), -1);
        EXPECT_EQ(Utils::CompareVersion(more, less), 1);
    }
    EXPECT_EQ(Utils::CompareVersion("1.02", "1.2"), 0);
    // Two to four parts are accepted, and each has to be a plain number.
    for (const char* text : {"1", "1.2.3.4.5", "1.-2", "1.x", "1..2"})
        EXPECT_THROW(Utils::CompareVersion(text, "1.0"), Error) << text;
}

TEST(Utils, ReplacesAFileWithoutTouchingTheOldOnesBytes) {
    const Testing::TempFolder folder;
    const std::string path = folder / "a/b/file";
    // A missing file reads as empty instead of failing.
    EXPECT_EQ(Utils::ReadFromFile(path), Bytes());
    Utils::WriteAllBytes((folder / "a\\b//file").string(), AsBytes("old"));
    // This stream stays on the old file while a new one takes over the name; writing in place
    // would change what it reads.
    std::ifstream old(path);
    Utils::WriteAllBytes(path, AsBytes("newer"));
    EXPECT_EQ(std::string(std::istreambuf_iterator(old), {}), "old");
    EXPECT_EQ(AsText(Utils::ReadFromFile(path)), "newer");
    EXPECT_THROW(Utils::WriteAllBytes(path + "/below", {}), std::exception);
}

TEST(Utils, CreatesFoldersOnlyForPathsWithASlash) {
    const Testing::TempFolder folder;
    std::filesystem::current_path(folder.GetPath());
    Utils::WriteAllBytes("file", {});
    // Without a slash nothing is created, and a path that runs into the file made above is passed
    // over without an exception.
    for (const char* path : {"alone", "a\\b", "file/c"}) Utils::CreateDirectory(path);
    EXPECT_FALSE(std::filesystem::exists("alone"));
    EXPECT_TRUE(std::filesystem::is_directory("a/b"));
}

TEST(Utils, DecompressesOnlyWholeStreamsWithinTheLimit) {
    const Bytes zeros(5000), packed = Utils::Compress(zeros);
    EXPECT_EQ(Utils::Decompress(Utils::Compress({})), Bytes());
    EXPECT_THROW(Utils::Decompress(ByteSpan(packed).first(packed.size() - 1)), Error);
    Utils::decompressLimit = zeros.size();
    EXPECT_EQ(Utils::Decompress(packed), zeros);
    // The limit itself is allowed: 5000 bytes pass at 5000 and fail at 4999.
    --Utils::decompressLimit;
    EXPECT_THROW(Utils::Decompress(packed), Error);
}

TEST(Utils, WorksOnWholeTreesAndDirectChildren) {
    const auto root = SceneObject::Create("root");
    const auto child = SceneObject::Create("child", root.get()), leaf = SceneObject::Create("leaf", child.get());
    Utils::SetLayer(nullptr, 5);
    Utils::SetLayer(root, 5);
    EXPECT_EQ(leaf->GetLayer(), 5);
    const auto rect = leaf->AddComponent<Engine::UiRect>();
    EXPECT_EQ(Utils::GetRectTransform(leaf), rect);
    EXPECT_EQ(Utils::GetRectTransform(root), nullptr);

    const auto toggle = child->AddComponent<Engine::Toggle>();
    EXPECT_THAT(*Utils::GetChildToggles(root), ElementsAre(toggle));
    child->SetActive(false);
    EXPECT_TRUE(Utils::GetChildToggles(root)->empty());

    const auto list = Make<List<Ref<SceneObject>>>(std::vector{root});
    // Appends to what the list holds and goes one level deep, so the leaf is missing.
    Utils::GetChildObjects(root, list);
    EXPECT_THAT(*list, ElementsAre(root, child));

    // With the flag the leaf is gone at once; the call without it leaves the child alive until the
    // frame has passed.
    Utils::ClearChildObjects(child, true);
    Utils::ClearChildObjects(root);
    EXPECT_EQ(std::pair(Alive(child), Alive(leaf)), std::pair(true, false));
    Testing::Frames::Step();
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_THROW(Utils::ClearChildObjects(child), Error);
}

TEST(Utils, SortsSearchesAndCountsRecords) {
    const Ref<Data> low = Data::Of({{"lv", "5"}}), high = Data::Of({{"lv", "12"}});
    const auto list = Make<DataList>(std::vector<Ref<IData>>{low, high});
    // Compared as numbers: as texts, "5" would come before "12" in descending order.
    Utils::SortDataList(list, {{"lv", SortType::Desc}});
    EXPECT_THAT(*Utils::SearchDataList(list, {}), ElementsAre(high, low));
    Utils::SortDataListByString(list, "lv");
    EXPECT_THAT(*list, ElementsAre(low, high));
    // The condition empties the list during the search, which must not disturb the result.
    EXPECT_THAT(*Utils::SearchDataList(list, [&](const Ref<IData>& each) { return list->clear(), each == high; }),
                ElementsAre(high));
    EXPECT_THROW(Utils::SortDataListByString(nullptr, "lv"), Error);

    // The field is found in spite of its case, and 5 / 2 keeps its fraction.
    EXPECT_EQ(Utils::CountFormula("{LV}/2", low), 2.5f);
    EXPECT_THROW(Utils::CountFormula("1<2"), Error);
}

}  // namespace
}  // namespace Halvane
