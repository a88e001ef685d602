/*
 * Builds a content plan into a server folder, with bundles, version table and stamp, and an
 * application package, with the built-in resources and a packed copy of the server folder. Build
 * sets the order: scripts are checked, built-in resources staged or reused, bundles packed in
 * memory and checked, then published, and the package is finished last. An error before Publish
 * leaves the server folder as it was. `_bundles` and `_report` carry results from step to step.
 */
#include "content/ContentBuilder.h"

#include <set>

#include "engine/assets/BuiltInResources.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/ResourceBundle.h"
#include "engine/core/ScopeExit.h"
#include "engine/script/LuaState.h"
#include "engine/system/codecs/Md5.h"
#include "engine/system/files/Files.h"
#include "framework/Utils.h"
#include "resources/AssetBundlePacker.h"
#include "resources/VersionManager.h"

namespace Content {
namespace {

namespace fs = std::filesystem;
using namespace Halvane;
using Engine::BuiltInResources, Engine::BundleManifest, Engine::Files;

constexpr int PackFileSize = 8 << 20;
constexpr char PackSetFolder[] = "data";
constexpr char RepackageHint[] =
    "the built-in resources have changed, and they go into the application package, which is written again only with "
    "--repackage";

VersionItem Describe(int version, ByteSpan bytes) {
    return {version, std::ssize(bytes), Engine::Md5(bytes), ""};
}

/// The time, so that a build into an empty folder is also newer than those before it.
std::string StampAfter(const fs::path& stampFile) {
    // Stays above the last stamp even if the clock has gone back: after 1000, a time of 900 gives
    // 1001, and a time of 2000 gives 2000.
    const std::int64_t last = VersionData::ReadStamp(AsText(Utils::ReadFromFile(stampFile.string())));
    return std::to_string(std::max(Utils::CurrentTime(), WrappingSum<std::int64_t>(last, 1)));
}

/// Whether the file had to be written.
bool WriteIfChanged(const fs::path& file, const Bytes& bytes) {
    if (Utils::ReadFromFile(file.string()) == bytes) return false;
    Files::Replace(file, bytes);
    return true;
}

Ref<VersionData> ReadPublishedTable(const fs::path& file) {
    try {
        // No file means a first build and an empty table. An unreadable one must not pass for
        // empty, since versions would start again from 1, so its error goes on with the path
        // added.
        return Files::Exists(file) ? VersionData::ReadChecked(Files::Read(file)) : Make<VersionData>();
    } catch (const Error& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

/// One number for all that changes in a build, above every earlier one. A client compares an asset's version with that
/// of the bundle that it was in before, and a bundle may go and come back.
int NextVersion(const VersionData& published) {
    // Published versions 3, 7 and 5 give 8; an empty table gives 1.
    int highest = 0;
    for (const std::string& entry : published.GetData()->GetValues())
        highest = std::max(highest, VersionData::DecodeItem(entry).version);
    return WrappingSum(highest, 1);
}

}  // namespace

ContentBuilder::ContentBuilder(ContentPlan plan, const Path& out)
    : _plan(std::move(plan)),
      _platform(Utils::GetRuntimePlatform()),
      _package(out / "package"),
      _server(out / "server" / _platform) {
    // FinishPackage deletes the whole package folder and Publish removes files from the server
    // folder, so sources inside either could be lost.
    if (Files::IsWithin(out, _plan.GetSource()) || Files::IsWithin(_plan.GetSource(), _package) ||
        Files::IsWithin(_plan.GetSource(), _server))
        throw Error("the content folder and the output must lie apart");
}

std::string ContentBuilder::Build(bool repackage) {
    CheckScripts();
    const bool isPackaging = repackage || !fs::exists(_package);
    const Path draft = _package.parent_path() / ".package.draft";
    // Runs on every way out. After the final rename nothing is left to remove, and the error code
    // keeps a failed removal from throwing while another error is under way.
    const Engine::ScopeExit removeDraft([&] {
        std::error_code ignored;
        fs::remove_all(draft, ignored);
    });

    // An update reaches players who have the package as it is, so that is what its references are checked against.
    const Path builtIn = (isPackaging ? draft : _package) / BuiltInResources::FolderName;
    if (isPackaging) {
        fs::remove_all(draft);
        StageBuiltInResources(builtIn);
    }
    const bool isStale = !isPackaging && IsBuiltInStale(builtIn);
    try {
        BuiltInResources::Open(builtIn);
        const Ref<Engine::AssetSet> assets = BuiltInResources::GetAssets();
        for (const std::string& file : assets->GetFiles()) assets->Check(file);

        PackBundles();
        Bytes manifest = BundleManifest::Pack(_platform, CheckBundles());
        // Added only now, because CheckBundles opens each entry of `_bundles` as a resource
        // bundle. Publish then writes the manifest like the others.
        _bundles[_platform] = std::move(manifest);
    } catch (const Error& error) {
        // With stale built-in resources, the failure may come from a reference to something that
        // the existing package lacks, hence the hint.
        if (!isStale) throw;
        throw Error("{} ({})", error.what(), RepackageHint);
    }
    Publish();
    // Packs the server folder, so Publish has to be done first.
    if (isPackaging) FinishPackage(draft);
    if (isStale) _report += fmt::format("Note: {}.\n", RepackageHint);
    return _report.empty() ? "Nothing has changed.\n" : _report;
}

void ContentBuilder::CheckScripts() const {
    // As the client loads a script: as text. An error names the file as it stands under the content folder, and its
    // line.
    const auto lua = Make<Engine::LuaState>();
    for (const auto& [file, location] : _plan.GetScripts()) lua->Compile(Files::ReadText(location), file);
}

// The version is fixed at 1, so the bytes depend only on names and contents and IsBuiltInStale can
// compare them directly.
Bytes ContentBuilder::DescribeBuiltIn() const {
    VersionData table;
    for (const auto& [file, location] : _plan.GetBuiltIn())
        table.Update(AssetNameOf(file), Describe(1, Files::Read(location)));
    return table.ToByteArray();
}

ContentBuilder::Path ContentBuilder::BuiltInTableIn(const Path& folder) const {
    return folder / VersionManager::ResVersionPath / _platform / VersionManager::VersionFileName;
}

bool ContentBuilder::IsBuiltInStale(const Path& folder) const {
    return Utils::ReadFromFile(BuiltInTableIn(folder).string()) != DescribeBuiltIn();
}

void ContentBuilder::StageBuiltInResources(const Path& folder) const {
    for (const auto& [file, location] : _plan.GetBuiltIn())
        Files::Replace(folder / file, Files::Read(location), Engine::Durability::Deferred);
    Files::Replace(BuiltInTableIn(folder), DescribeBuiltIn());
}

std::string ContentBuilder::FileOf(const std::string& bundle) const {
    // The manifest's file gets no tail, which sets it apart from bundles when Publish looks for
    // old ones.
    return bundle == _platform ? bundle : bundle + VersionManager::AssetTail;
}

void ContentBuilder::PackBundles() {
    for (const auto& [name, files] : _plan.GetBundles()) {
        // The manifest is a file with the platform's name in the server folder; a bundle below
        // that name would need a folder in the same place.
        if (name == _platform || name.starts_with(_platform + "/"))
            throw Error("the bundle \"{}\" has the manifest's name", name);
        // Names go into addresses and version entries as they stand.
        if (const auto odd = name.find_first_of(" ?#%|"); odd != std::string::npos)
            throw Error("the bundle \"{}\" has '{}' in its name", name, name[odd]);
        std::map<std::string, Bytes> contents;
        for (const auto& [file, location] : files) contents[StoredNameOf(file)] = Files::Read(location);
        _bundles[name] = Engine::BundleArchive::Pack(FileOf(name), contents);
    }
}

BundleManifest::Dependencies ContentBuilder::CheckBundles() const {
    std::vector<Ref<Engine::ResourceBundle>> bundles;
    // All are opened before the first is checked and are kept to the end, since a reference may
    // lead to any of them.
    for (const auto& [name, bytes] : _bundles) bundles.push_back(Make<Engine::ResourceBundle>(bytes));

    BundleManifest::Dependencies dependencies;
    for (const auto& bundle : bundles) {
        // The set drops repeats and sorts: a bundle that refers twice to `fonts` and once to
        // itself depends on `fonts` alone.
        std::set<std::string> needed;
        for (const std::string& file : bundle->GetAssetNames())
            for (const Engine::AssetReference& reference : bundle->GetAssets().Check(file))
                if (!reference.bundle.empty() && reference.bundle != bundle->GetName()) needed.insert(reference.bundle);
        dependencies[bundle->GetName()].assign(needed.begin(), needed.end());
    }
    return dependencies;
}

Ref<VersionData> ContentBuilder::MakeTable(const VersionData& published) const {
    auto table = Make<VersionData>();
    const int version = NextVersion(published);
    for (const auto& [name, bytes] : _bundles) {
        const VersionItem last = published.GetVersionItem(name), next = Describe(version, bytes);
        // An equal hash keeps the old entry with its version. With bundles published at 3 and 7, a
        // change to the first gives it 8, and the second stays at 7.
        table->Update(name, last.md5Hash == next.md5Hash ? last : next);
    }

    std::map<std::string, std::string> holders;
    // Bundles and assets share one table of names, so the bundles claim theirs first. An asset
    // named like its own bundle passes, but `isNew` is false, so the bundle's version entry is not
    // overwritten.
    for (const auto& [name, bytes] : _bundles) holders[name] = name;
    for (const auto& [bundle, files] : _plan.GetBundles()) {
        for (const auto& [file, location] : files) {
            const auto [holder, isNew] = holders.try_emplace(AssetNameOf(file), bundle);
            if (holder->second != bundle)
                throw Error("{}: its path is taken by the bundle \"{}\"", file, holder->second);
            if (isNew) table->Update(holder->first, {.assetBundlePath = FileOf(bundle)});
        }
    }
    return table;
}

void ContentBuilder::Publish() {
    const Path tableFile = _server / VersionManager::VersionFileName;
    const Path stampFile = _server / VersionManager::VersionCheckFileName;
    const Ref<VersionData> table = MakeTable(*ReadPublishedTable(tableFile));

    // In the opposite order to a client's reading, so that what one file announces is there.
    for (const auto& [name, bytes] : _bundles)
        if (WriteIfChanged(_server / FileOf(name), bytes))
            _report += fmt::format("{}: version {}\n", FileOf(name), table->GetVersionItem(name).version);
    // The table stands left of `||`, so it is written if changed whether or not a stamp exists.
    // The stamp follows a changed table, or fills in for a missing one.
    if (WriteIfChanged(tableFile, table->ToByteArray()) || !Files::Exists(stampFile))
        Files::Replace(stampFile, StampAfter(stampFile));

    const std::string_view tail = VersionManager::AssetTail;
    for (const std::string& file : Files::List(_server)) {
        if (!file.ends_with(tail) || _bundles.contains(file.substr(0, file.size() - tail.size()))) continue;
        fs::remove(_server / file);
        _report += fmt::format("{}: removed\n", file);
    }
}

void ContentBuilder::FinishPackage(const Path& draft) {
    Tovarin::Qor::AssetBundlePacker().Pack(_server, draft / PackSetFolder, PackFileSize);
    for (const char* file : {VersionManager::VersionFileName, VersionManager::VersionCheckFileName})
        Files::Replace(draft / _platform / file, Files::Read(_server / file));
    const std::string firstRunStamp = _platform + ".nfo";
    // Reads the old package's stamp, so it has to come before that folder is removed.
    Files::Replace(draft / firstRunStamp, StampAfter(_package / firstRunStamp));

    // The draft is complete by now. A folder that is not empty cannot be renamed over, so the old
    // package goes first; if the run stops in between, the next one finds no package and writes it
    // anew.
    fs::remove_all(_package);
    fs::rename(draft, _package);
    _report += fmt::format("{}: written\n", _package.string());
}

}  // namespace Content
