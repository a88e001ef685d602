/*
 * Runs the version manager and the resource loader against a local web server and a temporary
 * folder. Publish packs a bundle, enters its version, size and MD5 in the remote table and serves
 * its bytes. Start writes out both tables and initializes the version manager, and Load then
 * fetches items. The tables are read when ServeVersions runs, so a later change to them reaches
 * the server only through another call of it.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/system/Application.h"
#include "engine/system/codecs/Md5.h"
#include "resources/ResourceManager.h"
#include "resources/VersionManager.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/WebServer.h"

namespace Halvane {

/// A package with the stamp 7, and a resource server with the stamp 9. A test fills their tables and then starts.
struct Published : testing::Test {
    Published() {
        Engine::Application::SetPackageFolder(folder / "package");
        Engine::Application::SetPersistentFolder(folder / "persistent");
        versions.ignoreResourceVersion = true;
        // Stands for the manifest that ServeVersions packs and serves under this same name.
        remote.Update("android", {1});
        // An error raises the flag and the next start lowers it; Await steers by nothing else
        // between attempts.
        loader.GetLoader()->AddListener(LoaderEvent::OnError, [this](const Ref<IEvent>&) { isRetryDue = true; });
        loader.GetLoader()->AddListener(LoaderEvent::OnStart, [this](const Ref<IEvent>&) { isRetryDue = false; });
    }

    /// Gives its bytes.
    std::string Publish(const std::string& name, const Testing::Content& content, int version = 1) {
        const std::string file = name + VersionManager::AssetTail;
        const Bytes bytes = Testing::PackBundle(file, content);
        // Size and hash are those of the packed bytes, the same ones that are served below.
        remote.Update(name, {version, std::ssize(bytes), Engine::Md5(bytes)}, true);
        Serve(file, bytes);
        return std::string(AsText(bytes));
    }

    void Serve(const std::string& file, ByteSpan bytes) {
        server.Serve("/android/" + file, {std::string(AsText(bytes))});
    }

    void ServeVersions() {
        Engine::Files::Replace(folder / "package/android/Version.dat", packaged.ToByteArray());
        Engine::Files::Replace(folder / "package/android/VersionCheck.dat", "7");
        Serve("Version.dat", remote.ToByteArray());
        Serve("VersionCheck.dat", AsBytes(remoteStamp));
        Serve("android", Engine::BundleManifest::Pack("android", dependencies));
    }

    void Start() {
        ServeVersions();
        Await(
            [&](const Action& done) { versions.Initialize("android", server.Url("/android"), folder / "data", done); });
    }

    /// Game time passes only while a retry is due, so that a busy machine makes no download time out.
    void Await(const std::function<void(const Action&)>& begin) {
        bool isDone = false;
        begin([&] { isDone = true; });
        // A failed assertion here leaves only Await, not the test that called it.
        for (int retries = 0; retries < 10; ++retries) {
            ASSERT_TRUE(Testing::Frames::Await([&] { return isDone || isRetryDue; }));
            if (isDone) return;
            ASSERT_TRUE(Testing::Frames::RunUntil([&] { return !isRetryDue; }, 3));
        }
        FAIL() << "the download keeps failing";
    }

    void Load(const ResourceItems& items, bool ignoreError = true) {
        Await([&](const Action& done) { resources.LoadList(items, done, ignoreError); });
    }

    Testing::TempFolder folder;
    // Has to stay below folder, since members are initialized in the order of their declaration.
    const std::filesystem::path local = folder / "data/android";
    Testing::WebServer server;
    VersionData packaged, remote;
    std::string remoteStamp = "9";
    Engine::BundleManifest::Dependencies dependencies;
    ResourceManager& resources = *ResourceManager::Instance();
    ResourceLoader& loader = *resources.GetResourceLoader();
    VersionManager& versions = *VersionManager::Instance();
    bool isRetryDue = false;
};

}  // namespace Halvane
