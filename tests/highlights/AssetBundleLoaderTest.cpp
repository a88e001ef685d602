/*
 * Exercises the asset bundle loader against real files. The fixture points the application's
 * package folder at a temporary folder, writes a manifest and packed bundles below its Android
 * subfolder, then loads by name and runs frames until the callback has come. Results travel
 * through strings shared with the callback, which the tests poll. The loader is a singleton, so
 * the folder has to be set before the fixture asks for the instance. The last test stands apart
 * and checks the plain singleton template from eight threads.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/Application.h"
#include "engine/system/downloads/DownloadRequest.h"
#include "engine/system/files/Files.h"
#include "highlights/core/pattern/Singleton.h"
#include "highlights/core/utils/AssetBundleLoader.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Tovarin::Qor::Highlights::Core::Utils {
namespace {

using Engine::BundleManifest, Engine::EngineObject, Engine::Files, Engine::TextAsset;
using Testing::Frames;

/// A package folder with a manifest for Android and the bundles it names.
struct BundleLoader : testing::Test {
    // The folder has to be set here, before SetUp asks for the loader, because assetPath is
    // expected to hold the package folder from the moment the loader is made.
    BundleLoader() { Engine::Application::SetPackageFolder(folder.GetPath()); }

    // The manifest is a file with the same name as its folder. Each entry maps a bundle file to
    // the bundles it needs directly.
    void Manifest(const BundleManifest::Dependencies& dependencies) const {
        Files::Replace(folder / "Android/Android", BundleManifest::Pack("Android", dependencies));
    }

    void Bundle(const std::string& path, const std::string& asset, const std::string& text) const {
        Files::Replace(folder / "Android" / path, Testing::PackBundle(path, {{asset + ".txt", text}}));
    }

    /// What a load calls back with: the asset's text, "none" for no asset, or "" while it has not called.
    std::shared_ptr<std::string> Load(const std::string& name) const {
        // Shared with the callback, which may run frames after this function has returned. An
        // asset with empty text would look like a call that has not come, so the tests wait only
        // for results that are not empty.
        auto heard = std::make_shared<std::string>();
        loader->LoadAssetBundle(name, [heard](const Ref<EngineObject>& asset) {
            const auto text = As<TextAsset>(asset);
            *heard = text ? text->GetText() : "none";
        });
        return heard;
    }

    Testing::TempFolder folder;
    Ref<AssetBundleLoader> loader;

    void SetUp() override {
        loader = AssetBundleLoader::Instance();
        ASSERT_EQ(loader->assetPath, folder.GetPath().string()) << "the package folder, when it is made";
    }
};

TEST_F(BundleLoader, NamesThePlatformFolders) {
    for (auto [platform, expected] : {std::pair{"android", "Android"},
                                      {"osx", "Android"},
                                      {"windows", "Windows"},
                                      {"ios", "IOS"},
                                      {"webgl", ""},
                                      {"", ""}})
        EXPECT_EQ(AssetBundleLoader::GetRuntimePlatform(platform), expected) << platform;
}

TEST_F(BundleLoader, TakesTheAssetNamedAfterTheLastPartOnceItsDependenciesAreLoaded) {
    // The chain is two levels deep: a/b needs shared, and shared needs base.
    Manifest({{"a/b.grebund", {"shared.grebund"}}, {"shared.grebund", {"base.grebund"}}});
    Bundle("a/b.grebund", "b", "the highlight");
    Bundle("shared.grebund", "shared", "");
    Bundle("base.grebund", "base", "");

    const auto first = Load("a/b"), second = Load("a/b");
    ASSERT_TRUE(Frames::Await([&] { return !first->empty() && !second->empty(); }));
    EXPECT_EQ(*first, "the highlight");
    EXPECT_EQ(*second, "the highlight") << "two loads at once each read the manifest";

    Bundle("lone.grebund", "other", "");
    const auto lone = Load("lone");
    ASSERT_TRUE(Frames::Await([&] { return !lone->empty(); }));
    EXPECT_EQ(*lone, "none") << "the bundle has no asset of its name";
}

TEST_F(BundleLoader, CallsBackWithNoAssetWhenAFileCannotBeRead) {
    // Has to run before Manifest() writes the file, so that this load finds no manifest at all.
    const auto withoutManifest = Load("a/b");
    ASSERT_TRUE(Frames::Await([&] { return !withoutManifest->empty(); }));
    EXPECT_EQ(*withoutManifest, "none");

    Manifest({{"a/b.grebund", {"missing.grebund", "shared.grebund"}}, {"c.grebund", {}}});
    Bundle("a/b.grebund", "b", "the highlight");
    Bundle("shared.grebund", "shared", "");
    Files::Replace(folder / "Android/c.grebund", std::string_view("no zip"));
    const Testing::LogCapture log;
    // Each name fails in its own way: a/b needs a bundle that has no file, c is not a zip, d has
    // neither an entry nor a file, and the last one climbs above the package folder.
    for (const std::string name : {"a/b", "c", "d", "../../outside"}) {
        const auto heard = Load(name);
        ASSERT_TRUE(Frames::Await([&] { return !heard->empty(); })) << name;
        EXPECT_EQ(*heard, "none") << name;
    }
}

TEST_F(BundleLoader, HandsOverTheFinishedRequestOfAFileBelowTheFolder) {
    Files::Replace(folder / "notes.txt", std::string_view("hello"));
    Ref<Engine::DownloadRequest> finished;
    // The path counts from the package folder itself, not from its Android subfolder as bundle
    // names do.
    loader->LoadResReturnWWW("notes.txt", [&](const Ref<Engine::DownloadRequest>& request) { finished = request; });
    ASSERT_TRUE(Frames::Await([&] { return finished != nullptr; }));
    EXPECT_EQ(finished->GetUrl(), "file://" + (folder / "notes.txt").string());
    EXPECT_EQ(finished->GetText(), "hello");
}

TEST_F(BundleLoader, IsASingletonOnAnObjectOfItsOwnUntilThatIsDestroyed) {
    EXPECT_EQ(AssetBundleLoader::Instance(), loader);
    EXPECT_EQ(loader->GetSceneObject().GetName(), "Tovarin.Qor.Highlights.Core.Utils.AssetBundleLoader");

    // Takes effect without a frame in between, so the next Instance() has to notice at once that
    // the one it knew is gone.
    loader->GetSceneObject().DestroyNow();
    const Ref<AssetBundleLoader> again = AssetBundleLoader::Instance();
    EXPECT_NE(again, loader);
    EXPECT_TRUE(Alive(again));
}

// Counts its own constructions. The count is atomic because a mistaken second construction could
// run on another thread at the same moment.
struct Counter : Pattern::Singleton<Counter> {
    Counter() { ++made; }
    static inline std::atomic<int> made = 0;
};

TEST(HighlightSingletons, ThePlainOneIsMadeOnceForAllThreads) {
    std::vector<std::thread> threads;
    threads.reserve(8);
    std::vector<Ref<Counter>> seen(8);
    // The vector already has its full size and each thread writes only its own slot, so no lock is
    // needed. The index is captured by value because the loop goes on changing it.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = Counter::Instance(); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(Counter::made, 1);
    for (const Ref<Counter>& each : seen) EXPECT_EQ(each, seen.front());
}

}  // namespace
}  // namespace Tovarin::Qor::Highlights::Core::Utils
