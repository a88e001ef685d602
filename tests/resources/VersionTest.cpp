/*
 * Checks how the version tables choose the source of each asset, and how a start brings the local
 * folder up to date with the server. The first two tests work on a table alone. The others fill
 * the fixture's `packaged` and `remote` tables, call Start() to load them against the test's web
 * server, and often SyncLocalVersionFile() to store the result. They then judge by the requests
 * the server counted, the files in `local` and the answers of `versions`. Tables must be filled
 * and one-time answers queued before Start(), since that is when they are read.
 */
#include <gmock/gmock.h>

#include "framework/Utils.h"
#include "resources/LanguageManager.h"
#include "support/LogCapture.h"
#include "support/Published.h"

namespace Halvane {
namespace {

using namespace testing;
using Engine::Files;
using enum VersionData::Type;
using Versions = Published;

TEST(VersionData, EncodesAndDecodesEntries) {
    // The digest comes before the path in the struct but after it in the text. When decoding,
    // fields past the fourth are ignored and those after the second may be absent.
    const VersionItem item{3, 1024, "ab12", "ui/common.grebund"};
    EXPECT_EQ(VersionData::EncodeItem(item), "3|1024|ui/common.grebund|ab12");
    EXPECT_EQ(VersionData::DecodeItem("3|1024|ui/common.grebund|ab12|more"), item);
    EXPECT_EQ(VersionData::DecodeItem("3|1024"), (VersionItem{3, 1024}));
    // Version and size must both be there as numbers. 4294967296 is 2^32, one more than 32 bits
    // hold, and is refused rather than wrapped.
    for (const char* text : {"3", "x|1", "3|", "4294967296|1"})
        EXPECT_THROW(VersionData::DecodeItem(text), Error) << text;
}

TEST(VersionData, AnAssetTakesItsBundlesFiguresAndACircleIsAnError) {
    VersionData written;
    // Names differing only in case are one entry, and without the third argument a later Update
    // leaves the first in place, so version 5 survives the 6 below.
    written.Update("UI/Common", {5, 10, "aa"});
    written.Update("ui/common", {6, 10, "aa"});
    written.Update("ui/ok", {1, 2, "bb", "ui/common.grebund"});
    VersionData table(written.ToByteArray());
    // ui/ok was written as version 1 with size 2, but it names a bundle, so it reports that
    // bundle's 5, 10 and "aa" along with the bundle's path.
    EXPECT_EQ(table.GetVersionItem("UI/OK"), (VersionItem{5, 10, "aa", "ui/common.grebund"}));

    // Passing true replaces the entry. The two now name each other's bundle, and the lookup has to
    // throw instead of following them round forever.
    table.Update("ui/common", {6, 10, "aa", "ui/ok.grebund"}, true);
    EXPECT_THROW(table.GetVersionItem("ui/ok"), Error);
    table.Remove("UI/Common");
    // Without an entry for its bundle the asset keeps its path but has no figures, not even its
    // own 1 and 2.
    EXPECT_EQ(table.GetVersionItem("ui/ok"), (VersionItem{0, 0, "", "ui/common.grebund"}));
    EXPECT_THROW(VersionData{AsBytes("not gzip")}, Error);
    // Sound gzip around a sound value is still refused when that value is text and not a table.
    EXPECT_THROW(VersionData{Utils::Compress(Utils::Serialize("a text"))}, Error);
}

TEST_F(Versions, ChoosesTheSourceOfEachAsset) {
    struct Case {
        const char* name;
        int builtIn, local, remote;
        VersionData::Type whileServerIsNewer, afterwards;
    };
    // A zero keeps the name out of that table. "shipped" shows a built-in 5 beating the local 4
    // only after the sync, and "built-in/kept" shows equal versions staying with the built-in
    // copy. Names listed nowhere are Local at first and Resource later.
    const Case cases[] = {{"newer", 0, 3, 4, Remote, Local},
                          {"same", 0, 4, 4, Local, Local},
                          {"shipped", 5, 4, 4, Local, Resource},
                          {"unlisted", 0, 0, 0, Local, Resource},
                          {"built-in/kept", 4, 4, 4, Resource, Resource},
                          {"built-in/updated", 1, 1, 2, Remote, Local},
                          {"scenes/pitch", 1, 1, 2, Remote, Local}};
    VersionData builtIn;
    for (const Case& row : cases) {
        if (row.builtIn) builtIn.Update(row.name, {row.builtIn});
        if (row.local) packaged.Update(row.name, {row.local});
        if (row.remote) remote.Update(row.name, {row.remote});
    }
    // The built-in table is looked up under the platform's name, so the content must be in place
    // before Start() and stay until the last lookup.
    const Testing::BuiltInContent content(
        Testing::Content{{"Versions/android/Version.dat", std::string(AsText(builtIn.ToByteArray()))}});
    Start();

    for (const Case& row : cases) EXPECT_EQ(versions.GetVersionInfo(row.name).type, row.whileServerIsNewer) << row.name;
    // An entry without a path gets one from its name plus the extension. The manifest, named like
    // the platform, gets none.
    EXPECT_EQ(versions.GetVersionInfo("newer").item, (VersionItem{4, 0, "", "newer.grebund"}));
    EXPECT_EQ(versions.GetVersionInfo("android").item.assetBundlePath, "android");
    versions.SyncLocalVersionFile();
    for (const Case& row : cases) EXPECT_EQ(versions.GetVersionInfo(row.name).type, row.afterwards) << row.name;
    EXPECT_TRUE(versions.ignoreRemoteVersion);

    // Only the scene changes its source here, from Local to Resource. The next switch overrides
    // the tables for other assets as well.
    versions.useRemoteScene = false;
    EXPECT_EQ(versions.GetVersionInfo("Scenes/Pitch").type, Resource);
    EXPECT_EQ(versions.GetVersionInfo("newer").type, Local);
    versions.forceResourceVersion = true;
    EXPECT_EQ(versions.GetVersionInfo("newer").type, Resource);
}

TEST_F(Versions, AfterAnUpdateTheNextStartAsksOnlyForTheStamp) {
    Start();
    versions.SyncLocalVersionFile();
    EXPECT_EQ(Files::ReadText(local / "VersionCheck.dat"), "9");
    Start();
    // The first start asks for stamp, table and manifest, the last with its version as the query.
    // The second finds its stored stamp equal to the server's and stops after one request.
    EXPECT_THAT(server.Requests(), ElementsAre(HasSubstr("VersionCheck.dat?"), HasSubstr("Version.dat?"),
                                               "/android/android?1", HasSubstr("VersionCheck.dat?")));
    // With no server left, both the tables and the manifest have to come from the local folder.
    server.Stop();
    Start();
    EXPECT_TRUE(versions.IsVersionLoaded());
    EXPECT_TRUE(versions.GetAssetBundleManifest());
}

TEST_F(Versions, ADamagedTableIsMissingIfLocalAndFetchedAgainIfRemote) {
    VersionData unreadable, circular;
    // Writing to the data directly gets past Update, which takes only whole items. "1" has no size
    // and so cannot be decoded.
    unreadable.GetData()->Set("a", "1");
    circular.GetData()->Set("a", "1|1|b.grebund");
    circular.GetData()->Set("b", "1|1|a.grebund");
    remote.Update("ball", {2});
    for (const Bytes& damaged : {Bytes(), Engine::ToBytes("not gzip"), Utils::Compress(AsBytes("no table")),
                                 unreadable.ToByteArray(), circular.ToByteArray()}) {
        Files::Replace(local / "Version.dat", damaged);
        // This stamp equals the server's, so on its own it would pass the damaged table off as
        // current. The local check must give 7 instead, and the damaged answer queued below must
        // be followed by a second request that gets the good table.
        Files::Replace(local / "VersionCheck.dat", "9");
        server.ServeOnce("/android/Version.dat", {std::string(AsText(damaged))});
        Start();
        EXPECT_EQ(versions.GetLocalVersionCheck(), 7);
        versions.SyncLocalVersionFile();
        EXPECT_EQ(VersionData(Files::Read(local / "Version.dat")).GetVersionItem("ball").version, 2);
    }
}

TEST_F(Versions, NoStampIsWrittenWithoutItsTable) {
    Start();
    // A folder with something in it stands where the table belongs, so storing the table fails. A
    // stamp written all the same would make the next start believe that the table is current.
    std::filesystem::create_directories(local / "Version.dat/in the way");
    EXPECT_ANY_THROW(versions.SyncLocalVersionFile());
    EXPECT_FALSE(Files::Exists(local / "VersionCheck.dat"));
}

// An old copy that a cache kept, one cut short, and one that is no manifest at all are asked for again, and none is
// kept. An entry without size and digest can only tell what is no manifest.
TEST_F(Versions, AsksAgainForAManifestThatIsNotTheOneOfItsEntry) {
    // Each answer is given once, in order. After them the server returns to the manifest it
    // publishes.
    const auto serveOnce = [&](const std::vector<std::string>& answers) {
        for (const std::string& answer : answers) server.ServeOnce("/android/android", {answer});
    };
    const std::string old(AsText(Engine::BundleManifest::Pack("android", {})));
    dependencies = {{"ui/home.grebund", {"ui/art.grebund"}}};
    const Bytes sound = Engine::BundleManifest::Pack("android", dependencies);
    const std::string cut(AsText(sound).substr(0, sound.size() / 2));
    const std::string noManifest(AsText(Testing::PackBundle("android", {{"a.txt", "a"}})));

    // Size and digest let the start refuse even `old`, which is a well-formed manifest with other
    // contents.
    remote.Update("android", {2, std::ssize(sound), Engine::Md5(sound)}, true);
    serveOnce({old, cut, noManifest});
    Start();
    // With the version alone a well-formed but outdated manifest could not be told apart, so only
    // answers that are no manifest are queued.
    remote.Update("android", {3}, true);
    serveOnce({"<html>", noManifest});
    Start();

    EXPECT_THAT(server.Requests(), IsSupersetOf({HasSubstr("/android/android?2"), HasSubstr("/android/android?3")}));
    // Three refused and one accepted for the first start, then two refused and one accepted for
    // the second.
    EXPECT_EQ(server.CountOf("/android/android"), 7);
    EXPECT_THAT(versions.GetAssetBundleManifest()->GetAllDependencies("ui/home.grebund"),
                ElementsAre("ui/art.grebund"));
    EXPECT_EQ(Files::Read(local / "android"), sound);
}

// A publication that lands between the reading of the table and of the manifest is taken whole: its manifest, larger
// or smaller than the entry that was read, sends the start back to the stamps and the tables.
TEST_F(Versions, ReadsTheTablesAgainForTheManifestOfALaterPublication) {
    const auto manifestOf = [](int bundles) {
        Engine::BundleManifest::Dependencies needs;
        for (int i = 0; i < bundles; ++i) needs[fmt::format("ui/{}.grebund", i)] = {"ui/art.grebund"};
        return Engine::BundleManifest::Pack("android", needs);
    };
    for (const auto& [read, landed] : {std::pair{2, 6}, std::pair{6, 2}}) {
        const Bytes old = manifestOf(read), newer = manifestOf(landed);
        remote.Update("android", {1, std::ssize(old), Engine::Md5(old)}, true);
        // Taken before the entry is replaced, so this table still describes the old manifest.
        const Bytes oldTable = remote.ToByteArray();
        remote.Update("android", {2, std::ssize(newer), Engine::Md5(newer)}, true);
        remoteStamp = "10";
        ServeVersions();
        Serve("android", newer);
        // The first round reads the old stamp and table but gets the newer manifest, whose size
        // and digest do not fit. The second round finds stamp 10 and the matching table.
        server.ServeOnce("/android/VersionCheck.dat", {"9"});
        server.ServeOnce("/android/Version.dat", {std::string(AsText(oldTable))});
        // The server counts across both turns of the loop, so only the difference belongs to this
        // one.
        const int tables = server.CountOf("/android/Version.dat");

        Await(
            [&](const Action& done) { versions.Initialize("android", server.Url("/android"), folder / "data", done); });
        EXPECT_EQ(server.CountOf("/android/Version.dat") - tables, 2) << landed;
        EXPECT_EQ(versions.GetRemoteVersionCheck(), 10) << landed;
        // ui/5.grebund is the sixth bundle, so only the manifest of six knows its dependency.
        EXPECT_EQ(versions.GetAssetBundleManifest()->GetAllDependencies("ui/5.grebund").empty(), landed < 6) << landed;
        EXPECT_EQ(Files::Read(local / "android"), newer) << landed;
        // The next turn has to begin without a stored stamp or table.
        std::filesystem::remove_all(folder / "data");
    }
}

TEST_F(Versions, SavesNothingOutsideTheLocalFolder) {
    Start();
    const auto before = Files::List(folder.GetPath());
    // The list holds climbs with either slash, the folder itself, the table's own name, and other
    // platforms. "/android2/a" begins with the same letters as the platform's address, so
    // comparing prefixes without the slash would let it in.
    for (const char* path : {"/android/../a", "/android/ui/..\\..\\a", "/android/", "/android", "/android2/a",
                             "/android/Version.dat?1", "/ios/a"})
        EXPECT_FALSE(versions.SyncLocalAssetFile(server.Url(path), AsBytes("x"))) << path;
    for (const char* path : {"/..", "/", "/..\\x"})
        EXPECT_THROW(versions.Initialize("android", server.Url(path), folder / "data", {}), Error) << path;
    EXPECT_EQ(Files::List(folder.GetPath()), before);

    // The query is cut off before the address becomes a file name.
    EXPECT_TRUE(versions.SyncLocalAssetFile(server.Url("/android/ui/common.grebund?5"), AsBytes("x")));
    EXPECT_EQ(Files::ReadText(local / "ui/common.grebund"), "x");
}

TEST_F(Versions, SelectsNewerBundlesAndPackingBundlesForTheHotUpdate) {
    LanguageManager::Instance()->Initialize("Lang", {});
    remote.Update("android", {1, std::ssize(Engine::BundleManifest::Pack("android", dependencies))}, true);
    remote.Update("newer", {2, 1});
    remote.Update("inside", {.assetBundlePath = "newer.grebund"});
    remote.Update("assetbundles/lang_other", {1, 10});
    remote.Update("assetbundles/lang_lang", {1, 100});
    for (VersionData* table : {&remote, &packaged})
        for (const char* name : {"same", "assetbundles/same"}) table->Update(name, {1, 1000});
    Start();

    const auto [items, totalBytes] = versions.SelectHotUpdate();
    std::vector<std::string> names;
    for (const auto& item : *items) names.push_back(item->assetPath);
    // "inside" is left out because its bundle "newer" stands for it, "same" because its version is
    // unchanged, and "lang_other" because another language is set. "assetbundles/same" is listed
    // although it is unchanged.
    EXPECT_THAT(names, ElementsAre("android", "newer", "assetbundles/lang_lang", "assetbundles/same"));
    // 1 for "newer" and 100 for the language. The manifest and the unchanged packing bundle add
    // nothing.
    EXPECT_EQ(totalBytes, 101);
}

}  // namespace
}  // namespace Halvane
