#pragma once

#include "content/ContentPlan.h"
#include "engine/assets/BundleManifest.h"
#include "resources/VersionData.h"

namespace Content {

/// Turns content into an application package and the files of a resource server.
class ContentBuilder {
public:
    ContentBuilder(ContentPlan plan, const std::filesystem::path& out);

    /// Publishes what has changed since the last build into the same folder, and gives a line for each thing it did.
    /// The package is written only the first time, or when asked for. Broken content throws before anything is
    /// published.
    std::string Build(bool repackage);

private:
    using Path = std::filesystem::path;

    /// Throws at the first script that does not compile, before anything is written.
    void CheckScripts() const;
    /// The version table of the built-in resources as the content has them.
    Engine::Bytes DescribeBuiltIn() const;
    Path BuiltInTableIn(const Path& folder) const;
    /// Whether the package's built-in resources, in `folder`, differ from the content's.
    bool IsBuiltInStale(const Path& folder) const;
    void StageBuiltInResources(const Path& folder) const;
    void PackBundles();
    Engine::BundleManifest::Dependencies CheckBundles() const;
    Engine::Ref<Halvane::VersionData> MakeTable(const Halvane::VersionData& published) const;
    void Publish();
    void FinishPackage(const Path& draft);

    /// With the extension, which the manifest does not have.
    std::string FileOf(const std::string& bundle) const;

    const ContentPlan _plan;
    const std::string _platform;
    const Path _package;
    const Path _server;
    /// By name; in the end the manifest is among them.
    std::map<std::string, Engine::Bytes> _bundles;
    std::string _report;
};

}  // namespace Content
