#include <gmock/gmock.h>

#include "engine/assets/TextAsset.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/Data.h"
#include "support/LogCapture.h"
#include "support/Published.h"

namespace Halvane {
namespace {

using namespace testing;
using Engine::Files, Engine::TextAsset, Testing::Frames;
using Fault = Testing::WebServer::Fault;
using Resources = Published;

Ref<ResourceItem> Text(const std::string& path) {
    return ResourceItem::For<TextAsset>(path);
}

TEST_F(Resources, LoadsDependenciesFirstAndOnceAndSavesThem) {
    Publish("b", {{"Icon.template.json", R"({"layer": 3})"}}, 4);
    Publish("a", {{"Row.template.json", R"({"template": "Icon"})"}});
    const std::string home = Publish("ui/all", {{"UI/Home.template.json", R"({"template": "Row"})"}});
    remote.Update("ui/home", {.assetBundlePath = "ui/all.grebund"});
    dependencies = {{"ui/all.grebund", {"a.grebund", "b.grebund"}}, {"a.grebund", {"b.grebund"}}};
    Start();
    Load({ResourceItem::For<SceneObject>("UI/Home")});

    EXPECT_THAT(server.Requests(), ElementsAre(_, _, "/android/android?1", "/android/b.grebund?4",
                                               "/android/a.grebund?1", "/android/ui/all.grebund?1"));
    EXPECT_EQ(Require(resources.Get("ui/HOME"), "the template").GetLayer(), 3);
    EXPECT_EQ(Files::ReadText(local / "ui/all.grebund"), home);
    EXPECT_FALSE(loader.IsAssetBundleLoaded("a.grebund"));
    EXPECT_FALSE(loader.IsLoading());
}

TEST_F(Resources, TakesOnlyTheBundleThatTheTableDescribes) {
    const std::string good = Publish("code.lua", {{"code.lua.bytes", "good"}});
    const std::string evil(AsText(Testing::PackBundle("code.lua.grebund", {{"code.lua.bytes", "evil"}})));
    std::string flipped = good;
    flipped[good.size() / 2] ^= 1;
    const std::vector<Testing::WebServer::Answer> faults = {
        {evil},     {flipped}, {good + "x"}, {good.substr(1)}, {good, 200, Fault::Cut}, {good, 200, Fault::Endless},
        {good, 500}};
    Start();

    for (const auto& fault : faults) {
        server.ServeOnce("/android/code.lua.grebund", fault);
        Await([&](const Action& done) {
            resources.Load(Text("code.lua"), [&, done] {
                EXPECT_FALSE(loader.IsAssetBundleLoaded("code.lua.grebund"));
                done();
            });
        });
        EXPECT_FALSE(resources.Get<TextAsset>("code.lua"));
        EXPECT_FALSE(Files::Exists(local / "code.lua.grebund"));
    }

    for (const auto& fault : faults) server.ServeOnce("/android/code.lua.grebund", fault);
    Load({Text("code.lua")}, false);
    EXPECT_EQ(Require(resources.Get<TextAsset>("code.lua"), "the entry that failed before").GetText(), "good");
    EXPECT_EQ(Files::ReadText(local / "code.lua.grebund"), good);
}

TEST_F(Resources, BytesThatAreNoBundleAreAFailedDownload) {
    Publish("note", {{"note", "hello"}});
    remote.Update("note", {1, 0, "no digest"});
    server.ServeOnce("/android/note.grebund", {"<html>"});
    Start();
    Load({Make<ResourceItem>("Note")}, false);
    EXPECT_EQ(server.CountOf("/android/note.grebund"), 2);
    EXPECT_EQ(resources.GetString("note"), "hello");
}

// The server publishes anew after the table was read: the bundle that comes is not the one of its entry, and is then
// asked for as the new table describes it.
TEST_F(Resources, ReadsTheTablesAgainForABundleOfALaterPublication) {
    Publish("note", {{"note", "old"}});
    Start();
    const std::string newer = Publish("note", {{"note", "newer"}}, 2);
    remoteStamp = "10";
    ServeVersions();
    Load({Make<ResourceItem>("Note")}, false);
    EXPECT_EQ(resources.GetString("note"), "newer");
    EXPECT_THAT(server.Requests(), IsSupersetOf({"/android/note.grebund?1", "/android/note.grebund?2"}));
    EXPECT_EQ(versions.GetRemoteVersionCheck(), 10);
    EXPECT_EQ(Files::ReadText(local / "note.grebund"), newer);
}

TEST_F(Resources, ReadsLocalBundlesFromTheLocalFolderOrElseThePackage) {
    const auto store = [&](const std::filesystem::path& place, const std::string& name, const std::string& text) {
        packaged.Update(name, {1});
        Files::Replace(place / (name + ".grebund"),
                       Testing::PackBundle(name, {{"x/n.txt.bytes", "other"}, {name + "/n.txt.bytes", text}}));
        packaged.Update(name + "/n.txt", {.assetBundlePath = name + ".grebund"});
    };
    store(local, "y", "local");
    store(folder / "package/android", "y", "old");
    store(folder / "package/android", "z", "package");
    Start();
    Load({Text("y/n.txt"), Text("z/n.txt")});
    EXPECT_EQ(resources.Get<TextAsset>("y/n.txt")->GetText(), "local");
    EXPECT_EQ(resources.Get<TextAsset>("z/n.txt")->GetText(), "package");
}

TEST_F(Resources, UnloadsBundlesByTheirClass) {
    const std::vector<std::string> names = {"plain", "sounds/goal", "pitch", "assetbundles/icons"};
    ResourceItems items;
    for (const std::string& name : names) {
        Publish(name, {{name == "pitch" ? "pitch.scene.json" : name, R"({"objects": []})"}});
        items.push_back(Make<ResourceItem>(name));
    }
    const auto loaded = [&] {
        std::string flags;
        for (const std::string& name : names) flags += loader.IsAssetBundleLoaded(name + ".GREBUND") ? 'y' : 'n';
        return flags;
    };
    Start();
    Load(items);
    EXPECT_EQ(loaded(), "nyyy");
    EXPECT_FALSE(resources.GetString("pitch"));
    resources.UnloadUnusedAssets();
    EXPECT_EQ(loaded(), "nnyy");
    loader.UnloadAssetBundles(UnloadFlag::Never);
    EXPECT_EQ(loaded(), "nnny");
}

TEST_F(Resources, AListBegunInACallbackKeepsTheBundlesThatItCountsOn) {
    Publish("icon", {{"Icon.template.json", "{}"}});
    Publish("row", {{"Row.template.json", R"({"template": "Icon"})"}});
    dependencies = {{"row.grebund", {"icon.grebund"}}};
    Start();
    Await([&](const Action& done) {
        resources.Load(Make<ResourceItem>("icon"), [&, done] {
            resources.LoadList({});
            resources.Load(ResourceItem::For<SceneObject>("Row"), done);
        });
    });
    EXPECT_TRUE(resources.Get("Row"));
    EXPECT_EQ(server.CountOf("/android/icon.grebund"), 1);
    EXPECT_FALSE(loader.IsAssetBundleLoaded("icon.grebund"));
}

TEST_F(Resources, ACircleOfBundlesIsAnErrorThatEndsTheList) {
    remote.Update("a", {.assetBundlePath = "b.grebund"});
    Publish("b", {});
    dependencies = {{"b.grebund", {"a.grebund"}}};
    Start();
    const Testing::LogCapture log;
    Load({Text("a")});
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("circle")));
}

TEST_F(Resources, EstimatesTheFileThatIsLoadingAndCountsABundleOnce) {
    remote.Update("slow", {1, 1000});
    server.Serve("/android/slow.grebund", {std::string(1000, 'x'), 200, Fault::Stall});
    Start();
    loader.LoadAssetBundlesByAssets({Text("slow"), Text("slow")}, {}, true);
    for (const int expected : {0, 200, 400, 600, 800, 990, 990}) {
        EXPECT_THAT(*loader.GetProgressInfo(),
                    AllOf(Field(&ProgressInfo::value, expected), Field(&ProgressInfo::maxValue, 1000),
                          Field(&ProgressInfo::maxStep, 1), Field(&ProgressInfo::stepName, "slow")));
        Frames::Step(1, 1);
    }
    server.Resume();
    ASSERT_TRUE(Frames::Await([&] { return !loader.IsLoading(); }, 0.01));
    EXPECT_EQ(loader.GetProgressInfo()->progress, 1);
}

TEST_F(Resources, CachesByPathAndTypeUntilAReleaseIsDue) {
    const Testing::BuiltInContent content(Testing::Content{{"Note.txt", "hello"}});
    const auto item = Text("Note.txt");
    Frames::Step();
    resources.UnloadUnusedAssets(false);
    resources.LoadList({item, Make<ResourceItem>("android")});
    EXPECT_TRUE(resources.IsCached("NOTE.txt", "textasset"));
    EXPECT_FALSE(resources.IsCached("Note.txt", "SceneObject"));
    resources.Unref("note.txt");

    const std::int64_t cachedAt = item->cacheTime;
    Frames::Step(1, 90);
    resources.Load(Text("Note.txt"));
    EXPECT_EQ(item->cacheTime, cachedAt + 90);
    resources.UnloadUnusedAssets(false);
    EXPECT_TRUE(resources.Get<TextAsset>("Note.txt", true));
    Frames::Step(1, 1);
    resources.UnloadUnusedAssets(false);
    EXPECT_FALSE(resources.Get<TextAsset>("Note.txt"));

    resources.Load(Text("Note.txt"));
    resources.Get<TextAsset>("Note.txt")->DestroyNow();
    EXPECT_FALSE(resources.IsCached("Note.txt", "TextAsset"));
    resources.Load(Text("Note.txt"));
    EXPECT_TRUE(resources.IsCached("Note.txt", "TextAsset"));
    resources.Unref("Note.txt@TextAsset");
    EXPECT_FALSE(resources.IsCached("Note.txt", "TextAsset"));
}

TEST_F(Resources, ParsesJsonFromAnAddressButNotAnEmptyBody) {
    server.ServeOnce("/config", {""});
    server.Serve("/config", {R"({"FrameRate": 30})"});
    std::vector<int> rates;
    for (int i = 0; i < 2; ++i) {
        resources.LoadJson(server.Url("/config"),
                           [&](const Ref<Data>& data) { rates.push_back(data->GetInt("framerate")); });
        ASSERT_TRUE(Frames::Await([&] { return !loader.GetLoader()->IsLoading(server.Url("/config")); }));
    }
    EXPECT_THAT(rates, ElementsAre(30));
}

}  // namespace
}  // namespace Halvane
