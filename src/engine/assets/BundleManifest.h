#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/core/EngineObject.h"

namespace Engine {

/// Says which bundles each bundle needs. Names are bundle files with their extension, matched in any case. A manifest
/// with a circle in it is a broken asset.
class BundleManifest final : public EngineObject {
public:
    /// What the manifest is called inside its own bundle.
    static constexpr std::string_view AssetName = "AssetBundleManifest";

    using Dependencies = std::map<std::string, std::vector<std::string>>;

    /// The bytes of a manifest bundle, from each bundle's direct dependencies. Throws on a circle.
    static Bytes Pack(const std::string& name, const Dependencies& dependencies);

    /// Direct or not, each once and after those that it needs itself; none for a bundle that is not listed.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

private:
    struct Entry {
        void ListFields(FieldList& fields);

        std::string name;
        std::vector<std::string> dependencies;
    };

    struct Walk {
        std::vector<std::string> trail;
        std::set<std::string> seen;
        std::vector<std::string> found;
    };

    void Visit(const std::string& bundle, Walk& walk) const;

    std::vector<Entry> _entries;
    Dependencies _byLowerName;
};

}  // namespace Engine
