/*
 * Keeps the one set of built-in assets, which is an AssetSet over a plain folder. Open replaces
 * the current set, and GetAssets hands it out.
 */
#include "engine/assets/BuiltInResources.h"

#include "engine/core/Lasting.h"
#include "engine/system/files/Files.h"

namespace Engine {
namespace {

// It gives no fingerprint, so readings of these files are never shared with other sets.
class FolderStore final : public AssetStore {
public:
    explicit FolderStore(std::filesystem::path folder) : _folder(std::move(folder)) {
        if (std::filesystem::is_directory(_folder)) _files = Files::List(_folder);
    }

    const std::string& GetName() const override { return _noName; }
    const std::vector<std::string>& GetFiles() const override { return _files; }
    Bytes Read(const std::string& file) const override { return Files::Read(_folder / file); }

private:
    std::filesystem::path _folder;
    std::string _noName;
    std::vector<std::string> _files;
};

struct Current {
    Ref<AssetSet> assets;
};

}  // namespace

void BuiltInResources::Open(const std::filesystem::path& folder) {
    Lasting<Current>().assets = Make<AssetSet>(std::make_unique<FolderStore>(folder));
}

Ref<AssetSet> BuiltInResources::GetAssets() {
    // An empty path is no folder, so this makes an empty set that a later Open replaces, and
    // callers need no null check.
    if (!Lasting<Current>().assets) Open({});
    return Lasting<Current>().assets;
}

}  // namespace Engine
