#pragma once

#include "framework/Prelude.h"

namespace Halvane {

/// One entry of a version table. The empty item stands for an asset that the table does not list.
struct VersionItem {
    bool operator==(const VersionItem&) const = default;

    int version = 0;
    std::int64_t fileSize = 0;
    std::string md5Hash;
    /// The file of the bundle that holds the asset; empty for an entry that is a bundle itself.
    std::string assetBundlePath;
};

/// A version table, as "Version.dat" holds it: the entries of assets and bundles, by lower-cased name.
class VersionData : public Object {
public:
    /// Where an asset's current copy is: built into the application, in the local folder, or on the server.
    enum class Type { Resource, Local, Remote };

    /// Empty for no bytes and for an object that cannot be read. Throws when they are not gzip, or hold something else.
    explicit VersionData(ByteSpan byteData = {});

    /// For a file that may be damaged: throws unless it is a table whose every entry can be looked up.
    static Ref<VersionData> ReadChecked(ByteSpan byteData);

    /// The text of "VersionCheck.dat" as a number; 0 when it is none.
    static std::int64_t ReadStamp(std::string_view text);

    static std::string EncodeItem(const VersionItem& item);

    /// Throws when the text has one field only, or a number that is none. Main thread only.
    static const VersionItem& DecodeItem(const std::string& versionString);

    Bytes ToByteArray() const;
    const Ref<Map<std::string>>& GetData() const { return _data; }

    /// Without `force`, an entry with the same digest stays as it is.
    void Update(std::string_view key, const VersionItem& item, bool force = false);

    /// An asset inside a bundle has the version, size and digest of that bundle. Throws when bundles hold each other.
    VersionItem GetVersionItem(std::string_view assetName) const;

    void Remove(std::string_view key);

private:
    static Ref<Map<std::string>> ReadEntries(ByteSpan byteData);

    Ref<Map<std::string>> _data;
};

std::span<const EnumEntry> EnumEntries(VersionData::Type);

/// Where to load an asset from.
struct VersionInfo {
    VersionData::Type type = VersionData::Type::Resource;
    VersionItem item;
    /// The asset is a bundle of its own, and not stored inside another.
    bool isAssetBundle = false;
};

}  // namespace Halvane
