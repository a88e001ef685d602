#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/JsonNode.h"

namespace Content {

/// What a bundle calls the file: a text-like one gets a further extension, so that its own stays in its asset path.
std::string StoredNameOf(const std::string& file);

/// The lower-cased path that the game asks for the file by.
std::string AssetNameOf(const std::string& file);

/// Where each file of a content folder goes, as its "content.json" says.
class ContentPlan {
public:
    /// Files on the disk, by their path in the content.
    using FileSet = std::map<std::string, std::filesystem::path>;

    explicit ContentPlan(std::filesystem::path source);

    const std::filesystem::path& GetSource() const { return _source; }
    const FileSet& GetBuiltIn() const { return _builtIn; }

    /// By lower-cased name, without the extension.
    const std::map<std::string, FileSet>& GetBundles() const { return _bundles; }

    /// The Lua files of the script bundle.
    FileSet GetScripts() const;

private:
    struct Claim {
        /// Empty for the built-in resources.
        std::string bundle;
        bool isUsed = false;
    };

    void ReadSettings(const Engine::JsonNode& settings);
    void ReadSetting(const std::string& key, const Engine::JsonNode& value);
    void AddClaims(const Engine::JsonNode& folders, const std::string& bundle);
    std::string BundleOf(const std::string& file);

    std::filesystem::path _source;
    FileSet _files;
    /// By lower-cased folder or asset path.
    std::map<std::string, Claim> _claims;
    FileSet _builtIn;
    std::map<std::string, FileSet> _bundles;
};

}  // namespace Content
