/*
 * Finds, reads and keeps the assets of one store. The constructor indexes the files in lower case;
 * Search turns a path into files and formats, and Extract looks for a living result of an earlier
 * reading before it runs an AssetReader. Readings hold weak entries, while _extracted holds the
 * strong ones until Drop clears them. The list of sets and the readings that depend on no other
 * asset lie in Shared, which all sets use.
 */
#include "engine/assets/AssetSet.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/AssetReader.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/text/Strings.h"

namespace Engine {

// Both members hold weak entries, so being listed here keeps neither a set nor an asset alive.
struct AssetSet::Shared {
    /// Oldest first.
    std::vector<Weak<AssetSet>> sets;

    /// Bundles are opened over and over, and each time would give another copy of a font or a picture that is still in
    /// use. So readings that rest on nothing but their own file are kept here, under their store's fingerprint.
    Readings readings;
};

AssetSet::AssetSet(std::unique_ptr<const AssetStore> store) : _store(std::move(store)) {
    for (const std::string& file : _store->GetFiles()) {
        const std::string lowerFile = ToLower(file);
        // Options files are kept apart from _files, so they are never found as assets themselves.
        if (AssetFormat::IsOptionsFile(file)) {
            _optionsFiles[lowerFile.substr(0, lowerFile.size() - AssetFormat::OptionsExtension.size())] = file;
            continue;
        }
        _files.push_back(file);
        // "Models/Player.png" is found by path as "models/player.png" and "models/player", and by
        // name as "player.png" and "player".
        for (const std::string_view path : {std::string_view(lowerFile), AssetFormat::AssetPathOf(lowerFile)}) {
            _byPath[std::string(path)].push_back(file);
            _byName[std::string(LastSegment(path))].push_back(file);
        }
    }
}

void AssetSet::OnConstructed() {
    auto& sets = Lasting<Shared>().sets;
    std::erase_if(sets, std::mem_fn(&Weak<AssetSet>::expired));
    sets.push_back(Share(this));
}

std::vector<Ref<AssetSet>> AssetSet::GetAll() {
    // This comes before the loop because the first call may construct the built-in set, and
    // OnConstructed would then change the list being walked.
    const Ref<AssetSet> builtIn = BuiltInResources::GetAssets();
    std::vector<Ref<AssetSet>> all{builtIn};
    for (const Weak<AssetSet>& entry : Lasting<Shared>().sets)
        if (Ref<AssetSet> set = entry.lock(); set && set != builtIn) all.push_back(std::move(set));
    // The list runs from oldest to newest with the built-in set put in front, so reversing it
    // gives the newest first and the built-in set last.
    std::ranges::reverse(all);
    return all;
}

void AssetSet::ReleaseUnreferenced() {
    // What is still in use needs no set to hold it: the readings find it again.
    for (const Ref<AssetSet>& set : GetAll()) set->Drop(false);
    TemplateReader::DestroyUnreferenced();
    // One living part is enough to keep a reading, so that the part is found again instead of
    // being made twice.
    std::erase_if(Lasting<Shared>().readings, [](const auto& entry) {
        return std::ranges::none_of(entry.second, [](const auto& asset) { return Alive(asset.second); });
    });
}

bool AssetSet::Contains(std::string_view path, Match match) const {
    return !FilesAt(ToLower(path), match).empty();
}

Ref<EngineObject> AssetSet::Load(std::string_view path, const Type& type, Match match) {
    const Ref<EngineObject> asset = Search(path, type, match, Formats::Certain);
    return asset ? asset : Search(path, type, match, Formats::Possible);
}

Ref<EngineObject> AssetSet::Search(std::string_view path, const Type& type, Match match, Formats formats) {
    std::string lowerPath = ToLower(path), part;
    // A "#" marks a part only when no file has the whole path, so files with "#" in their names
    // can still be found. "models/player#run" otherwise becomes the path "models/player" and the
    // part "run".
    if (const size_t mark = lowerPath.rfind('#'); mark != std::string::npos && FilesAt(lowerPath, match).empty()) {
        part = lowerPath.substr(mark + 1);
        lowerPath.resize(mark);
    }

    for (const std::string& file : FilesAt(lowerPath, match))
        for (const AssetFormat* format : AssetFormat::AllFor(file)) {
            // Certain means that the format's type is the wanted one or derives from it. Possible
            // means that the wanted type is narrower than the format's, or that a part is asked
            // for, whose type the format does not tell.
            const bool isCertain = format->type.IsA(type), isPossible = !part.empty() || type.IsA(format->type);
            // The possible pass leaves out the certain formats, which the other pass covers.
            if (formats == Formats::Certain ? !isCertain : isCertain || !isPossible) continue;
            if (Ref<EngineObject> asset = Extract(file, *format, part, type)) return Hold(std::move(asset));
        }
    return nullptr;
}

Ref<EngineObject> AssetSet::LoadOrLog(std::string_view path, const Type& type, Match match) {
    Ref<EngineObject> asset;
    Guarded([&] { asset = Load(path, type, match); });
    return asset;
}

std::vector<AssetReference> AssetSet::Check(const std::string& file) {
    std::vector<AssetReference> references;
    for (const AssetFormat* format : AssetFormat::AllFor(file)) {
        AssetReader reader(*this, file);
        // Run is called directly, so neither the earlier readings nor _extracted are consulted or
        // filled for this file; the assets it refers to are loaded in the usual way.
        reader.Run(*format);
        references.insert(references.end(), reader._references.begin(), reader._references.end());
    }
    return references;
}

std::vector<Ref<EngineObject>> AssetSet::GetLoaded() const {
    std::vector<Ref<EngineObject>> loaded;
    for (const auto& [address, extracted] : _extracted)
        if (Ref<EngineObject> asset = extracted.asset.lock(); Alive(asset)) loaded.push_back(std::move(asset));
    return loaded;
}

void AssetSet::Drop(bool destroyAssets) {
    for (auto& [address, extracted] : _extracted) {
        if (const Ref<EngineObject> asset = extracted.asset.lock(); asset && destroyAssets) asset->DestroyNow();
        extracted.hold = nullptr;
    }
    // Entries go only after the holds are cleared. An asset that something else still holds stays
    // listed, so GetLoaded and a later Drop can reach it.
    std::erase_if(_extracted, [](const auto& entry) { return !Alive(entry.second.asset); });
}

// Expects lower case. Names count only when the path itself finds nothing, and the result is a
// reference into the index or to a lasting empty list.
const std::vector<std::string>& AssetSet::FilesAt(const std::string& lowerPath, Match match) const {
    static const std::vector<std::string> None;
    if (const auto found = _byPath.find(lowerPath); found != _byPath.end()) return found->second;
    const auto found = match == Match::PathOrName ? _byName.find(lowerPath) : _byName.end();
    return found == _byName.end() ? None : found->second;
}

Ref<EngineObject> AssetSet::Extract(const std::string& file, const AssetFormat& format, const std::string& part,
                                    const Type& type) {
    const std::string fingerprint = _store->GetFingerprint();
    // The type name keeps the readings of one file in several formats apart, and the fingerprint
    // lets two sets with equal content meet under one key.
    const std::string key = fmt::format("{}\n{}\n{}", fingerprint, file, format.type.GetName());
    for (const Readings* readings : {&_readings, &Lasting<Shared>().readings})
        if (const auto reading = readings->find(key); reading != readings->end())
            if (Ref<EngineObject> asset = FindIn(reading->second, part, type)) return asset;

    AssetReader reader(*this, file);
    reader.Run(format);
    // A reference is resolved against the sets open at that moment, so a reading that has one may
    // turn out differently for another set and stays with this one.
    const bool isShared = !fingerprint.empty() && reader._references.empty();
    Reading& reading = (isShared ? Lasting<Shared>().readings : _readings)[key];
    std::erase_if(reading, [](const auto& entry) { return !Alive(entry.second); });
    // A reading may be repeated because only some of its assets have died. Those still alive keep
    // their place, so their users and later callers share one object, and just the gaps are filled
    // with new ones.
    for (const auto& [name, asset] : reader._made)
        if (!FindIn(reading, name, asset->GetType())) reading.emplace(name, Hold(asset));
    return FindIn(reading, part, type);
}

Ref<EngineObject> AssetSet::FindIn(const Reading& reading, const std::string& part, const Type& type) {
    // Several assets may share a name within a reading, so the type decides among them.
    for (auto [entry, end] = reading.equal_range(part); entry != end; ++entry)
        if (Ref<EngineObject> asset = entry->second.lock(); Alive(asset) && asset->GetType().IsA(type)) return asset;
    return nullptr;
}

Ref<EngineObject> AssetSet::Hold(Ref<EngineObject> asset) {
    // Assigning restores a hold that Drop has cleared, and replaces a stale entry if a new asset
    // lies at an old address. A shared asset is thereby held by each set that hands it out.
    _extracted[asset.get()] = {asset, asset};
    return asset;
}

}  // namespace Engine
