#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetFormat.h"
#include "engine/assets/AssetStore.h"

namespace Engine {

/// One asset's mention of another.
struct AssetReference {
    std::string path;

    /// The bundle that it was found in; empty for the built-in resources.
    std::string bundle;
};

/// The assets of one bundle, or the built-in ones. Each is read when it is first asked for, and is the same object for
/// as long as anything holds it. Main thread only.
///
/// A path is matched in any case, with or without its extension; "Models/Player#Run" is a part of an asset.
class AssetSet final : public Object {
public:
    enum class Match {
        Path,
        /// Failing a path, the first file of that name in any folder.
        PathOrName
    };

    explicit AssetSet(std::unique_ptr<const AssetStore> store);

    /// Every set that something holds, newest first, then the built-in one.
    static std::vector<Ref<AssetSet>> GetAll();

    /// Frees every asset that nothing but its set holds; it is read again when it is next asked for.
    static void ReleaseUnreferenced();

    const std::string& GetName() const { return _store->GetName(); }

    /// The assets' files as they are spelt in the store, in its order.
    const std::vector<std::string>& GetFiles() const { return _files; }

    bool Contains(std::string_view path, Match match = Match::Path) const;

    /// Null when there is no such asset of that type. A broken one throws an error that names the file and the field.
    Ref<EngineObject> Load(std::string_view path, const Type& type, Match match = Match::Path);

    /// The same for the running game, where a broken asset is logged and counts as missing.
    Ref<EngineObject> LoadOrLog(std::string_view path, const Type& type, Match match = Match::Path);

    /// For the content tool: reads one of `GetFiles` afresh in each of its formats, and gives the assets that it names.
    /// Throws when it is broken, or names one that no set has.
    std::vector<AssetReference> Check(const std::string& file);

    /// The assets that it has read and that are still alive, in no order.
    std::vector<Ref<EngineObject>> GetLoaded() const;

    /// Lets go of the assets that it has read, after destroying them if asked to.
    void Drop(bool destroyAssets);

private:
    friend AssetReader;

    /// Whether a format gives the wanted type, or only reading the file can tell. The first kind is searched first, so
    /// that the material "Grass" can name the picture "Grass" without finding itself.
    enum class Formats { Certain, Possible };

    /// What one reading of a file made: the asset, under no name, and its parts.
    using Reading = std::multimap<std::string, Weak<EngineObject>>;
    using Readings = std::unordered_map<std::string, Reading>;
    using FileIndex = std::unordered_map<std::string, std::vector<std::string>>;
    struct Shared;

    struct Extracted {
        Weak<EngineObject> asset;
        Ref<EngineObject> hold;
    };

    static Ref<EngineObject> FindIn(const Reading& reading, const std::string& part, const Type& type);

    void OnConstructed() override;

    const std::vector<std::string>& FilesAt(const std::string& lowerPath, Match match) const;
    Ref<EngineObject> Search(std::string_view path, const Type& type, Match match, Formats formats);
    Ref<EngineObject> Extract(const std::string& file, const AssetFormat& format, const std::string& part,
                              const Type& type);
    Ref<EngineObject> Hold(Ref<EngineObject> asset);

    std::unique_ptr<const AssetStore> _store;
    std::vector<std::string> _files;
    FileIndex _byPath;
    FileIndex _byName;
    std::unordered_map<std::string, std::string> _optionsFiles;
    Readings _readings;
    std::unordered_map<const EngineObject*, Extracted> _extracted;
};

}  // namespace Engine
