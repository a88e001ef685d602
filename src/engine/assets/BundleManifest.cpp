/*
 * Stores which bundles need which, and answers with all direct and indirect needs in loading
 * order. Pack and the asset reader both fill _entries and then call OnFieldsChanged, which builds
 * the lower-case lookup and walks every entry to reject circles. Visit is the depth-first walk
 * behind that check and GetAllDependencies.
 */
#include "engine/assets/BundleManifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/BundleArchive.h"
#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

// Visit calls itself for each step, so this also bounds the stack.
constexpr std::size_t LongestChain = 256;

const Registration<BundleManifest> BundleManifestRegistration;

}  // namespace

Bytes BundleManifest::Pack(const std::string& name, const Dependencies& dependencies) {
    const auto manifest = Make<BundleManifest>();
    nlohmann::json json{{"$type", manifest->GetType().GetName()}, {"bundles", nlohmann::json::array()}};
    for (const auto& [bundle, needed] : dependencies) {
        manifest->_entries.push_back({bundle, needed});
        json["bundles"].push_back({{"name", bundle}, {"dependencies", needed}});
    }
    // Checks for circles before anything is packed.
    manifest->OnFieldsChanged();
    return BundleArchive::Pack(name, {{fmt::format("{}.asset.json", AssetName), ToBytes(json.dump())}});
}

std::vector<std::string> BundleManifest::GetAllDependencies(std::string_view bundle) const {
    RequireAlive();
    Walk walk;
    Visit(std::string(bundle), walk);
    walk.found.pop_back();  // The bundle itself.
    return std::move(walk.found);
}

void BundleManifest::ListFields(FieldList& fields) {
    fields.Add("bundles", _entries);
}

void BundleManifest::Entry::ListFields(FieldList& fields) {
    fields.Add("name", name).Add("dependencies", dependencies);
}

void BundleManifest::OnFieldsChanged() {
    _byLowerName.clear();
    for (const Entry& entry : _entries) _byLowerName[ToLower(entry.name)] = entry.dependencies;
    Walk walk;
    // One walk serves all entries, so a bundle that many others need is followed once.
    for (const Entry& entry : _entries) Visit(entry.name, walk);
}

void BundleManifest::Visit(const std::string& bundle, Walk& walk) const {
    const std::string key = ToLower(bundle);
    // This must come before the check of `seen`, which holds the bundles on the trail too and
    // would end a circle silently. If a needs b and b needs a, the error shows "a > b > a".
    if (const auto start = std::ranges::find(walk.trail, key); start != walk.trail.end())
        throw Error("bundles need each other in a circle: {} > {}", Join({start, walk.trail.end()}, " > "), key);
    if (!walk.seen.insert(key).second) return;
    if (walk.trail.size() == LongestChain) throw Error("{} lies more than {} bundles deep", key, LongestChain);

    walk.trail.push_back(key);
    if (const auto entry = _byLowerName.find(key); entry != _byLowerName.end())
        for (const std::string& needed : entry->second) Visit(needed, walk);
    walk.trail.pop_back();
    // Added after its needs: if a needs b and c, and b needs c, the order is c, b, a.
    walk.found.push_back(bundle);
}

}  // namespace Engine
