/*
 * Keeps the version table, which maps lower-cased names to entries in text form, and converts it
 * to and from compressed bytes. Entries are decoded on demand and remembered by their text. A
 * look-up follows an asset to the bundle that holds it and answers with that bundle's version,
 * size and digest.
 */
#include "resources/VersionData.h"

#include "engine/text/Parse.h"
#include "engine/text/Strings.h"
#include "framework/Utils.h"

namespace Halvane {
namespace {

struct VersionItemsCache : std::unordered_map<std::string, VersionItem> {};

}  // namespace

VersionData::VersionData(ByteSpan byteData) : _data(ReadEntries(byteData)) {
    // An unreadable table becomes an empty one, so the other methods can use `_data` without a
    // test. `ReadChecked` throws instead.
    if (!_data) _data = Make<Map<std::string>>();
}

Ref<Map<std::string>> VersionData::ReadEntries(ByteSpan byteData) {
    return Utils::Deserialize(Utils::Decompress(byteData)).To<Ref<Map<std::string>>>();
}

Ref<VersionData> VersionData::ReadChecked(ByteSpan byteData) {
    auto table = Make<VersionData>();
    table->_data = ReadEntries(byteData);
    if (!table->_data) throw Error("the version table cannot be read");
    // The results are dropped: looking up each name makes a malformed entry or a circle throw now
    // instead of during a later load.
    table->_data->ForEach([&](const std::string& name, const std::string&) { table->GetVersionItem(name); });
    return table;
}

std::int64_t VersionData::ReadStamp(std::string_view text) {
    return Engine::TryParse<std::int64_t>(text).value_or(0);
}

std::string VersionData::EncodeItem(const VersionItem& item) {
    return fmt::format("{}|{}|{}|{}", item.version, item.fileSize, item.assetBundlePath, item.md5Hash);
}

const VersionItem& VersionData::DecodeItem(const std::string& versionString) {
    // Keyed by the whole text, so a changed entry is decoded anew. References into an
    // `unordered_map` survive later insertions, which lets this return one.
    auto& cache = Lasting<VersionItemsCache>();
    if (const auto known = cache.find(versionString); known != cache.end()) return known->second;

    std::vector<std::string_view> fields = Engine::Split(versionString, '|');
    if (fields.size() < 2) throw Error("the version entry \"{}\" has no size", versionString);
    // Path and digest are optional: "7|2048" gives version 7, size 2048 and two empty strings.
    fields.resize(4);
    VersionItem item{.version = Engine::Parse<int>(fields[0]), .fileSize = Engine::Parse<std::int64_t>(fields[1])};
    item.assetBundlePath = fields[2];
    item.md5Hash = fields[3];
    return cache[versionString] = std::move(item);
}

Bytes VersionData::ToByteArray() const {
    return Utils::Compress(Utils::Serialize(_data));
}

void VersionData::Update(std::string_view key, const VersionItem& item, bool force) {
    std::string name = Engine::ToLower(key);
    const std::string* stored = _data->Find(name);
    // An equal digest keeps the stored entry whole, even if the version or size differs, unless
    // forced.
    if (stored && !force && DecodeItem(*stored).md5Hash == item.md5Hash) return;
    _data->Set(std::move(name), EncodeItem(item));
}

VersionItem VersionData::GetVersionItem(std::string_view assetName) const {
    std::string name = Engine::ToLower(assetName);
    const std::string* stored = _data->Find(name);
    if (!stored) return {};

    VersionItem item = DecodeItem(*stored);
    const std::string ownBundle = item.assetBundlePath;
    // Climbs until a bundle names itself as its holder, a name has no entry or a path is empty. If
    // "ui/icon" lies in "ui.ab", the entry of "ui" supplies the values.
    for (std::size_t hops = 0; !item.assetBundlePath.empty(); ++hops) {
        std::string holder = Engine::ToLower(Utils::GetPathWithoutExtension(item.assetBundlePath));
        if (holder == name) break;
        // A chain without repeats cannot take more hops than the table has entries.
        if (hops == _data->Count()) throw Error("the bundles that hold \"{}\" form a circle", assetName);
        name = std::move(holder);
        stored = _data->Find(name);
        item = stored ? DecodeItem(*stored) : VersionItem();
    }
    // The caller needs the bundle that holds the asset directly, not the last one of the chain.
    item.assetBundlePath = ownBundle;
    return item;
}

void VersionData::Remove(std::string_view key) {
    _data->Remove(Engine::ToLower(key));
}

std::span<const EnumEntry> EnumEntries(VersionData::Type) {
    using enum VersionData::Type;
    static constexpr EnumEntry Entries[] = {{"Resource", Resource}, {"Local", Local}, {"Remote", Remote}};
    return Entries;
}

}  // namespace Halvane
