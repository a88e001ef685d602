/*
 * Reads one file in one format on behalf of an AssetSet. Run hands this reader to the format,
 * which draws bytes, options and other assets from it, while parts and references gather in _made
 * and _references for the set to collect. LoadReference may start further readings inside this
 * one, so Run keeps the chain of those under way and refuses circles and excessive depth.
 */
#include "engine/assets/AssetReader.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Error.h"
#include "engine/core/Lasting.h"
#include "engine/core/ScopeExit.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

constexpr std::size_t LongestChain = 32;

/// The files that are being read, each for the one before it.
using Chain = std::vector<std::tuple<const AssetSet*, std::string, const AssetFormat*>>;

}  // namespace

Bytes AssetReader::ReadBytes() const {
    return _set._store->Read(_file);
}

void AssetReader::ReadOptions(const FieldList& fields) {
    // The key is the whole file name in lower case, so an options file is named after its file
    // with the extension kept.
    const auto found = _set._optionsFiles.find(ToLower(_file));
    if (found == _set._optionsFiles.end()) return;
    At(LastSegment(found->second), [&] {
        const JsonNode options = JsonNode::Parse(AsText(_set._store->Read(found->second)));
        FieldReader(*this).ReadFields(options, fields);
    });
}

Ref<EngineObject> AssetReader::LoadReference(std::string_view path, const Type& type) {
    std::vector<Ref<AssetSet>> sets = AssetSet::GetAll();
    std::stable_partition(sets.begin(), sets.end(), [this](const Ref<AssetSet>& set) { return set.get() == &_set; });
    // A certain match in any set beats a possible one in this set, as the sets are the inner loop.
    for (const auto formats : {AssetSet::Formats::Certain, AssetSet::Formats::Possible})
        for (const Ref<AssetSet>& set : sets) {
            Ref<EngineObject> asset = set->Search(path, type, AssetSet::Match::Path, formats);
            if (!asset) continue;
            // Even a find in the same set is noted, and one note is enough to keep this reading
            // out of the shared ones.
            _references.push_back({std::string(path), set->GetName()});
            return asset;
        }
    throw Error("there is no {} \"{}\"", type.GetShortName(), path);
}

void AssetReader::AddPart(std::string_view name, Ref<EngineObject> part) {
    // The empty name is reserved for the asset itself.
    if (name.empty()) return;
    if (part->GetName().empty()) part->SetName(std::string(name));
    _made.emplace_back(ToLower(name), std::move(part));
}

void AssetReader::Run(const AssetFormat& format) {
    Chain& chain = Lasting<Chain>();
    // The format is part of the link, so LoadAs can read the same file in another format without
    // making a circle.
    const Chain::value_type link{&_set, _file, &format};
    if (std::ranges::count(chain, link) > 0) throw Error("{} refers to itself in a circle", _file);
    if (chain.size() == LongestChain) throw Error("{} lies more than {} references deep", _file, LongestChain);
    chain.push_back(link);
    const ScopeExit leave([&] { chain.pop_back(); });

    try {
        const Ref<EngineObject> asset = format.read(*this);
        if (Require(asset, "the asset").GetName().empty()) asset->SetName(GetAssetName());
        _made.emplace_back("", asset);
    } catch (const std::exception& error) {
        // An exception skips the resize in At, so _place still names the innermost step;
        // ".items[3]" is reported as "items[3]".
        if (_place.starts_with('.')) _place.erase(0, 1);
        throw Error("{}: {}{}{}", _file, _place, _place.empty() ? "" : ": ", error.what());
    }
}

}  // namespace Engine
