#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"

struct zip;

namespace Engine {

/// The file form of a bundle: a zip with an index, inflated file by file.
class BundleArchive final : public AssetStore {
public:
    static constexpr std::size_t MaximumFileSize = 256 << 20;

    /// The same name and files give the same bytes. Throws when two paths differ only in case.
    static Bytes Pack(const std::string& name, const std::map<std::string, Bytes>& files);

    /// Throws when the bytes are no bundle.
    explicit BundleArchive(Bytes bytes);

    const std::string& GetName() const override { return _name; }
    const std::vector<std::string>& GetFiles() const override { return _files; }
    Bytes Read(const std::string& file) const override;
    std::string GetFingerprint() const override { return _fingerprint; }

private:
    void ReadIndex();

    Bytes _bytes;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::string _name;
    std::vector<std::string> _files;
    std::string _fingerprint;
};

}  // namespace Engine
