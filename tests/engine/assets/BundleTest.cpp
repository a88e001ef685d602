/*
 * Packs small sets of named files into bundle bytes, opens them and compares what loading gives
 * with what went in. A load goes from a path or name, through the format that fits the file and
 * the requested type, to an asset that later loads share. Order matters in several tests: who
 * still holds an asset when a bundle unloads, or when unreferenced assets are released, decides
 * what is left of it.
 */
#include <gmock/gmock.h>

#include "Samples.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/system/downloads/DownloadRequest.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

using namespace testing;
using Testing::OpenBundle;
using Testing::PackBundle;

TEST(Bundle, FindsAssetsByPathOrNameInAnyCaseAndByType) {
    const auto bundle = OpenBundle("scripts", {{"Lua/A/Item.lua.bytes", "a"},
                                               {"Lua/B/Item.lua.bytes",
                                                "\xEF\xBB\xBF"
                                                "b"},
                                               {"UI/Home.pic", ""},
                                               {"UI/Home.pic.options.json", R"({"border": [1, 2, 3, 4]})"},
                                               {"UI/Home.template.json", "{}"}});
    EXPECT_EQ(bundle->GetName(), "scripts");
    EXPECT_THAT(bundle->GetAssetNames(),
                ElementsAre("Lua/A/Item.lua.bytes", "Lua/B/Item.lua.bytes", "UI/Home.pic", "UI/Home.template.json"));
    // "item.lua.bytes" fits two files, and the one under Lua/A is expected. "ITEM.lua" leaves off
    // the last extension. The full path reaches the second file, whose text must come back without
    // the three bytes of its UTF-8 byte order mark.
    for (const auto& [name, text] : {std::pair{"item.lua.bytes", "a"}, {"ITEM.lua", "a"}, {"lua/b/item.lua", "b"}})
        EXPECT_EQ(Require(bundle->Load(name), name).ToString(), text);

    // "home" fits both Home.pic and Home.template.json, so the requested type decides; with no
    // type, as for "ui/home" below, the picture comes back.
    EXPECT_EQ(bundle->Load<SceneObject>("home")->GetName(), "Home");
    const auto picture = bundle->Load<Picture>("home");
    EXPECT_EQ(picture->border, Vector4(1, 2, 3, 4));
    EXPECT_EQ(bundle->Load("ui/home"), picture);
    EXPECT_EQ(bundle->Load<Cutout>("home")->picture, picture);
    EXPECT_EQ(bundle->Load<TextAsset>("home"), nullptr);
    EXPECT_EQ(bundle->Load("lua/c/item.lua"), nullptr);
    EXPECT_TRUE(bundle->Contains("HOME"));
    EXPECT_FALSE(bundle->Contains("away"));
    EXPECT_FALSE(bundle->IsSceneBundle());
    EXPECT_THAT(bundle->LoadAll(), SizeIs(4));
    EXPECT_THAT(bundle->LoadAll(TypeOf<TextAsset>()), SizeIs(2));
}

TEST(Bundle, GivesThePartsOfAnAsset) {
    // The body "Run Kick" gives two Paint parts. Asking for one of them as a Picture therefore
    // finds nothing.
    const auto bundle = OpenBundle("models", {{"Player.pic", "Run Kick"}});
    const auto kick = bundle->Load<Paint>("player#KICK");
    EXPECT_EQ(Require(kick, "the part").GetName(), "Kick");
    EXPECT_EQ(bundle->Load("Player#Dive"), nullptr);
    EXPECT_EQ(bundle->Load<Picture>("Player#Kick"), nullptr);
    EXPECT_EQ(bundle->Load("Player#Kick"), kick);
}

TEST(Bundle, PackingIsRepeatableInAnyTimeZoneAndRefusesClashingPaths) {
    // The zones lie 14 hours apart, nine east and five west of UTC, so a local time written into
    // the bytes would make them differ. The C library takes up a changed TZ at tzset.
    setenv("TZ", "AAA-9", 1);
    tzset();
    const Bytes first = PackBundle("a", {{"x.txt", "1"}, {"é/y.txt", "2"}});
    setenv("TZ", "BBB+5", 1);
    tzset();
    EXPECT_EQ(PackBundle("a", {{"x.txt", "1"}, {"é/y.txt", "2"}}), first);
    EXPECT_EQ(Make<ResourceBundle>(first)->Load("É/y")->ToString(), "2");
    EXPECT_THROW(PackBundle("a", {{"x.txt", "1"}, {"X.txt", "2"}}), Error);
}

TEST(Bundle, DamagedBytesGiveAnErrorOrTheTrueContent) {
    const std::string text = "the quick brown fox, the quick brown fox";
    const Bytes whole = PackBundle("a", {{"x.txt", text}});
    EXPECT_THROW(Make<ResourceBundle>(ToBytes("<html>")), Error);
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(Make<ResourceBundle>(ToBytes(std::span(whole).first(size))), Error) << size;

    int refused = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        Bytes damaged = whole;
        // The mask flips four bits, so the byte is sure to change. Damage may go unnoticed only if
        // the text still comes out right, and an exception other than Error fails the test.
        damaged[i] ^= std::byte{0x55};
        try {
            EXPECT_EQ(AsText(BundleArchive(damaged).Read("x.txt")), text) << i;
        } catch (const Error&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(Bundle, ArrivesThroughADownloadThatTheFramesPump) {
    const Testing::TempFolder folder;
    Files::Replace(folder / "a.bundle", PackBundle("a", {{"x.txt", "1"}}));
    const auto request = Make<DownloadRequest>(folder / "a.bundle");
    Testing::Frames::Step();
    EXPECT_TRUE(Make<ResourceBundle>(request->TakeBytes())->Contains("x"));
    EXPECT_TRUE(ResourceBundle::FromFile(folder / "a.bundle")->Contains("x"));
}

TEST(Bundle, WhatWasExtractedOutlivesItAndIsSharedWithTheSameContentOnly) {
    const auto first = OpenBundle("a", {{"x.txt", "1"}, {"y.txt", "2"}});
    const auto kept = first->Load("x");
    // No Ref to "y" remains after this line, so it is the bundle that keeps it alive until Unload.
    const Weak<EngineObject> forgotten = first->Load("y");
    EXPECT_TRUE(Alive(forgotten));
    first->Unload();
    EXPECT_TRUE(forgotten.expired());
    EXPECT_EQ(kept->ToString(), "1");
    EXPECT_THROW(first->Load("x"), Error);

    EXPECT_EQ(OpenBundle("a", {{"x.txt", "3"}, {"y.txt", "2"}})->Load("x")->ToString(), "3");
    const auto second = OpenBundle("a", {{"x.txt", "1"}, {"y.txt", "2"}});
    EXPECT_EQ(second->Load("x"), kept);
    AssetSet::ReleaseUnreferenced();
    // Unlike the plain Unload above, this one destroys the loaded asset although the test still
    // holds it, and its text becomes "null".
    second->Unload(true);
    EXPECT_EQ(kept->ToString(), "null");
}

TEST(Bundle, AnUnchangedAssetPicksUpAChangedDependency) {
    // The paint's bytes are the same in both loads; only the picture's options differ. The first
    // Paint is still held by "before", so sharing it on its own bytes alone would bring back the
    // old border.
    const Testing::Content paints{{"Grass.asset.json", R"({"$type": "Paint", "picture": "Grass"})"}};
    const auto loadWith = [&](const std::string& options) {
        const auto pictures = OpenBundle("pictures", {{"Grass.pic", ""}, {"Grass.pic.options.json", options}});
        return OpenBundle("paints", paints)->Load<Paint>("Grass");
    };
    const auto before = loadWith("{}");
    EXPECT_EQ(loadWith(R"({"border": [9, 9, 9, 9]})")->picture->border.x, 9);
}

TEST(Assets, ReleaseFreesOnlyWhatNothingUses) {
    const Testing::BuiltInContent content({
        {"Used.template.json", R"({"components": {"Gadget": {"object": "/"}}})"},
        {"Unused.template.json", R"({"components": {"Gadget": {"object": "/", "paint": {"picture": "Grass"}}}})"},
        {"Grass.pic", ""},
    });
    const auto used = BuiltInResources::Load("used");
    // The picture is used only by the unused template, whose gadget also points back to its own
    // root through "/". Neither that circle nor the reference to the picture may keep them alive.
    const Weak<EngineObject> unused = BuiltInResources::Load("unused"), picture = BuiltInResources::Load("grass");
    AssetSet::ReleaseUnreferenced();
    Testing::Frames::Step(2);

    EXPECT_TRUE(unused.expired());
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(BuiltInResources::Load("used"), used);
    EXPECT_TRUE(Alive(BuiltInResources::Load("unused")));
}

TEST(BuiltInResources, MatchWholePathsAndReadADestroyedAssetAgain) {
    EXPECT_EQ(BuiltInResources::Load("anything"), nullptr);
    const Testing::BuiltInContent content({{"Versions/android/Version.dat", "table"}, {"a.txt", ""}});
    EXPECT_EQ(BuiltInResources::Load("Version.dat"), nullptr);
    EXPECT_EQ(BuiltInResources::Load("Versions/../a.txt"), nullptr);
    BuiltInResources::Load("versions/android/version.dat")->DestroyNow();
    EXPECT_EQ(BuiltInResources::Load<TextAsset>("Versions/android/Version.dat")->GetText(), "table");
}

TEST(BundleManifest, ListsEachDependencyOnceAfterItsOwn) {
    const auto bundle = Make<ResourceBundle>(
        BundleManifest::Pack("android", {{"home", {"panel", "font"}}, {"panel", {"font", "icons"}}, {"font", {}}}));
    const auto manifest = bundle->Load<BundleManifest>(BundleManifest::AssetName);
    bundle->Unload();
    // "home" names "panel" first, whose own needs, "font" and "icons", go in ahead of it; "font"
    // is then already listed when its turn comes. "icons" counts although it has no entry.
    EXPECT_THAT(manifest->GetAllDependencies("HOME"), ElementsAre("font", "icons", "panel"));
    EXPECT_THAT(manifest->GetAllDependencies("unlisted"), IsEmpty());
}

TEST(BundleManifest, ACircleOrAnEndlessChainIsAnError) {
    EXPECT_THAT(
        [] {
            // The capital "B" must still close the circle. The message starts at b and leaves out
            // a, which only leads into the circle.
            BundleManifest::Pack("m", {{"a", {"b"}}, {"b", {"c"}}, {"c", {"B"}}});
        },
        ThrowsMessage<Error>(HasSubstr("b > c > b")));
    BundleManifest::Dependencies chain;
    // A thousand bundles in a row without a circle, so it is the length that gets them refused.
    for (int i = 0; i < 1000; ++i) chain[std::to_string(i)] = {std::to_string(i + 1)};
    EXPECT_THROW(BundleManifest::Pack("m", chain), Error);

    const Testing::LogCapture log;
    const std::string circular = R"({"$type": "BundleManifest", "bundles": [{"name": "a", "dependencies": ["a"]}]})";
    EXPECT_EQ(OpenBundle("m", {{"AssetBundleManifest.asset.json", circular}})->Load(BundleManifest::AssetName),
              nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("circle")));
}

}  // namespace
}  // namespace Engine
