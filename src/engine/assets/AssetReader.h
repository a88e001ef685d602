#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetSet.h"
#include "engine/assets/JsonNode.h"
#include "engine/core/FieldList.h"

namespace Engine {

/// What an `AssetFormat` is given to read one file with. An error that leaves the format gets the file's name and the
/// place that was being read.
class AssetReader {
public:
    const std::string& GetFile() const { return _file; }

    /// The file's name without folder and extension. An asset that is given no name gets this one.
    std::string GetAssetName() const { return std::string(LastSegment(AssetFormat::AssetPathOf(_file))); }

    Bytes ReadBytes() const;
    JsonNode ReadJson() const { return JsonNode::Parse(AsText(ReadBytes())); }

    /// Fills the fields from the file's options file, if it has one. Formats that share an extension list the same.
    void ReadOptions(const FieldList& fields);

    /// Another asset: from this set, an open bundle or the built-in resources. Throws when there is none.
    Ref<EngineObject> LoadReference(std::string_view path, const Type& type);

    template <class T>
    Ref<T> LoadReference(std::string_view path) {
        return As<T>(LoadReference(path, TypeOf<T>()));
    }

    /// This file in another of its formats, as a sprite needs its texture.
    template <class T>
    Ref<T> LoadAs() {
        return As<T>(_set.Load(_file, TypeOf<T>()));
    }

    /// Lets something that the file holds beside its asset be loaded as "path#name".
    void AddPart(std::string_view name, Ref<EngineObject> part);

    /// Runs `work` with `step` (".field", "[3]") added to the place that an error names.
    template <class Work>
    void At(std::string_view step, Work&& work) {
        const std::size_t length = _place.size();
        _place += step;
        work();
        _place.resize(length);
    }

private:
    friend AssetSet;

    AssetReader(AssetSet& set, std::string file) : _set(set), _file(std::move(file)) {}

    void Run(const AssetFormat& format);

    AssetSet& _set;
    std::string _file;
    std::string _place;
    std::vector<AssetReference> _references;
    std::vector<std::pair<std::string, Ref<EngineObject>>> _made;
};

}  // namespace Engine
