/*
 * Sorts the files of a content folder into built-in resources and named bundles. The constructor
 * lists the folder, lets the settings add claims and imported files, and then asks BundleOf where
 * each file goes, so the claims are complete before a file is placed. BundleOf marks the claim it
 * used, and a last pass rejects claims that took nothing. Errors gain a prefix at each level, so a
 * message leads from the settings file to the key at fault.
 */
#include "content/ContentPlan.h"

#include "engine/assets/AssetFormat.h"
#include "engine/core/Error.h"
#include "engine/system/files/Files.h"
#include "engine/text/Strings.h"
#include "framework/FrameworkConst.h"
#include "resources/ResourceLoader.h"

namespace Content {
namespace {

using Engine::Error, Engine::Files, Engine::JsonNode, Engine::ToLower;

constexpr char SettingsFile[] = "content.json";
constexpr std::string_view ScriptFolder = "lua/";
constexpr char ScriptBundle[] = "luascripts";

bool IsHidden(const std::string& file) {
    // Finds a dot at the start or after a slash: ".git/config" and "ui/.cache/a.png" are hidden,
    // "ui/a.png" is not.
    return file.starts_with('.') || file.find("/.") != std::string::npos;
}

/// Throws unless it is a plain relative path.
const std::string& CheckedPath(const std::string& path) {
    // A trailing slash is refused because BundleOf looks claims up by parent paths, which end
    // without one, so "ui/" would match nothing.
    if (Files::JoinBelow("", path) != path || path.ends_with('/')) throw Error("\"{}\" is no plain path", path);
    return path;
}

}  // namespace

std::string StoredNameOf(const std::string& file) {
    const bool isText = Engine::AssetFormat::AllFor(file).front()->extension.empty();
    const bool isBytes =
        isText && !Engine::AssetFormat::IsOptionsFile(file) && Halvane::ResourceLoader::IsBytesFile(ToLower(file));
    return isBytes ? file + Halvane::FrameworkConst::BytesExtension : file;
}

std::string AssetNameOf(const std::string& file) {
    return ToLower(Engine::AssetFormat::AssetPathOf(StoredNameOf(file)));
}

ContentPlan::ContentPlan(std::filesystem::path source) : _source(std::move(source)) {
    for (const std::string& file : Files::List(_source))
        if (file != SettingsFile && !IsHidden(file)) _files[file] = _source / file;

    const std::string settings = Files::ReadText(_source / SettingsFile);
    try {
        ReadSettings(JsonNode::Parse(settings));
        // This has to follow ReadSettings, as imports add to _files.
        for (const auto& [file, location] : _files) {
            const std::string bundle = BundleOf(file);
            (bundle.empty() ? _builtIn : _bundles[bundle])[file] = location;
        }
        // A claim also stays unused when longer claims take its files, or when it lies under the
        // script folder, which BundleOf handles before it looks at claims.
        for (const auto& [path, claim] : _claims)
            if (!claim.isUsed) throw Error("\"{}\" takes no file", path);
    } catch (const Error& error) {
        throw Error("{}: {}", SettingsFile, error.what());
    }
}

ContentPlan::FileSet ContentPlan::GetScripts() const {
    FileSet scripts;
    // Without a script bundle the set is simply empty.
    if (const auto bundle = _bundles.find(ScriptBundle); bundle != _bundles.end())
        for (const auto& [file, location] : bundle->second)
            if (ToLower(file).ends_with(Halvane::FrameworkConst::LuaExtension)) scripts.emplace(file, location);
    return scripts;
}

void ContentPlan::ReadSettings(const JsonNode& settings) {
    for (const auto& [key, value] : settings.GetMembers()) {
        try {
            ReadSetting(key, value);
        } catch (const Error& error) {
            throw Error("{}: {}", key, error.what());
        }
    }
}

void ContentPlan::ReadSetting(const std::string& key, const JsonNode& value) {
    if (key == "builtIn") {
        AddClaims(value, "");
    } else if (key == "bundles") {
        for (const auto& [name, folders] : value.GetMembers()) AddClaims(folders, ToLower(CheckedPath(name)));
    } else if (key == "imports") {
        for (const auto& [file, from] : value.GetMembers()) {
            // A relative path starts from the content folder; an absolute one replaces it in this
            // join.
            const std::filesystem::path location = _source / from.GetText();
            if (!Files::Exists(location)) throw Error("there is no file {}", location.string());
            // emplace leaves an existing entry alone, so an import cannot silently replace a file
            // of the folder or an earlier import.
            if (!_files.emplace(CheckedPath(file), location).second) throw Error("\"{}\" is there already", file);
        }
    } else {
        throw Error("unknown key");
    }
}

void ContentPlan::AddClaims(const JsonNode& folders, const std::string& bundle) {
    // The key is the folder alone, so one folder cannot go to two bundles, or to a bundle and the
    // built-in resources.
    for (const JsonNode& folder : folders.GetItems())
        if (!_claims.try_emplace(ToLower(CheckedPath(folder.GetText())), Claim{.bundle = bundle}).second)
            throw Error("\"{}\" is listed twice", folder.GetText());
}

std::string ContentPlan::BundleOf(const std::string& file) {
    std::string asset = AssetNameOf(file);
    if (asset.starts_with(ScriptFolder)) return ScriptBundle;
    // The nearest claim wins. With "ui" and "ui/icons" claimed, the asset "ui/icons/ball" goes to
    // the second and "ui/logo" to the first. The walk ends because a relative path of one part has
    // an empty parent.
    for (std::filesystem::path path = asset; !path.empty(); path = path.parent_path()) {
        const auto claim = _claims.find(path);
        if (claim == _claims.end()) continue;
        claim->second.isUsed = true;
        return claim->second.bundle;
    }
    // An unclaimed asset gets a bundle of its own name.
    return asset;
}

}  // namespace Content
