#include "resources/AssetBundlePacker.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/system/codecs/Md5.h"
#include "engine/system/files/Files.h"
#include "framework/binary/ByteBuffer.h"

namespace Tovarin::Qor {
namespace {

namespace fs = std::filesystem;
using Engine::Files;

constexpr int IndexNumber = 0;
constexpr std::size_t IndexSize = 2 * sizeof(std::int32_t);

/// A damaged index can promise billions of files.
constexpr int MostMissingInARow = 64;

std::string PackFile(const std::string& folder, int number) {
    return fmt::format("{}/{}{}", folder, number, AssetBundlePacker::Extension);
}

std::vector<std::string> FilesToPack(const fs::path& source, const fs::path& target) {
    std::vector<std::string> files = Files::List(source);
    std::erase_if(files, [&](const std::string& file) {
        return file.ends_with(".meta") || file.ends_with(".manifest") || Files::IsWithin(source / file, target);
    });
    std::uintmax_t total = 0;
    for (const std::string& file : files) total += fs::file_size(source / file);
    if (total > std::numeric_limits<std::int32_t>::max())
        throw Error("{} holds {} bytes, which is more than a pack set can", source.string(), total);
    return files;
}

}  // namespace

AssetBundlePacker::AssetBundlePacker() {
    const std::string digest = Engine::Md5(AsBytes(BRASCA_PACK_SEED));
    std::copy_n(AsBytes(digest).begin(), _keyBytes.size(), _keyBytes.begin());
}

Bytes& AssetBundlePacker::Encode(Bytes& bytes) const {
    // Whole keys first, from locals that nothing can alias: the compiler turns that into vector code.
    const auto key = _keyBytes;
    std::span<std::byte> rest = bytes;
    for (; rest.size() >= key.size(); rest = rest.subspan(key.size()))
        for (std::size_t i = 0; i < key.size(); ++i) rest[i] ^= key[i];
    for (std::size_t i = 0; i < rest.size(); ++i) rest[i] ^= key[i];
    return bytes;
}

Ref<IProgressUnit> AssetBundlePacker::Unpack(const std::string& sourcePath, const std::string& targetPath) {
    const auto unit = Make<ProgressUnit>();
    _unpackParam = {unit->GetProgressInfo(), sourcePath, targetPath};
    _unpackParam.progressInfo->maxValue = 1;
    _outcome = Outcome::Unfinished;
    _loader = Make<Loader>();
    _loader->Load(PackFile(sourcePath, IndexNumber), {this, &AssetBundlePacker::LoadPackInfoCompleted}, true);
    return unit;
}

void AssetBundlePacker::LoadPackInfoCompleted(const Ref<DownloadRequest>& request) {
    if (!request->GetError().empty()) return UnpackFinish(Outcome::NoIndex);
    Bytes bytes = request->TakeBytes();
    if (bytes.size() < IndexSize) return UnpackFinish(Outcome::LostFiles);
    ByteBuffer index(std::move(Decode(bytes)));
    _unpackParam.totalFileCount = index.ReadInt();
    _unpackParam.progressInfo->maxValue = index.ReadInt();
    DoUnpack(1);
}

void AssetBundlePacker::DoUnpack(int index) {
    _loader->Load(PackFile(_unpackParam.sourcePath, index), {this, &AssetBundlePacker::LoadPackCallback}, true);
}

void AssetBundlePacker::LoadPackCallback(const Ref<DownloadRequest>& request) {
    UnpackParam& state = _unpackParam;
    const bool isMissing = !request->GetError().empty();
    state.missingInARow = isMissing ? state.missingInARow + 1 : 0;
    state.hasLostFiles |= isMissing && state.totalFileCount != 0;
    const bool isLast = ++state.loadedFileCount >= state.totalFileCount || state.missingInARow == MostMissingInARow;
    try {
        WriteEntries(request->TakeBytes());
        // The caller records that the unpacking is done, which must not reach the disk before the files.
        if (isLast && fs::exists(state.targetPath)) Files::Flush(state.targetPath);
    } catch (const std::exception&) {
        state.hasLostFiles = true;
    }

    if (!isLast) return DoUnpack(state.loadedFileCount + 1);
    const bool isWhole = !state.hasLostFiles && state.progressInfo->value == state.progressInfo->maxValue;
    UnpackFinish(isWhole ? Outcome::Complete : Outcome::LostFiles);
}

void AssetBundlePacker::WriteEntries(Bytes scrambled) {
    std::size_t left = scrambled.size();
    ByteBuffer entries(std::move(Decode(scrambled)));
    while (left > 0) {
        const std::string_view path = AsText(entries.ReadRaw(entries.ReadShort()));
        if (path.empty()) return;
        const ByteSpan content = entries.ReadRaw(static_cast<std::uint32_t>(entries.ReadInt()));
        Files::Replace(Files::JoinBelow(_unpackParam.targetPath, path), content, Engine::Durability::Deferred);
        _unpackParam.progressInfo->value += std::ssize(content);
        left -= sizeof(std::uint16_t) + path.size() + sizeof(std::int32_t) + content.size();
    }
}

void AssetBundlePacker::UnpackFinish(Outcome outcome) {
    _outcome = outcome;
    _unpackParam.progressInfo->value = _unpackParam.progressInfo->maxValue;
    _unpackParam.progressInfo->progress = 1;
}

void AssetBundlePacker::Pack(const fs::path& sourcePath, const fs::path& targetPath, int maxFileSize,
                             int fileSizeRange) const {
    if (!fs::is_directory(sourcePath)) return;
    if (Files::IsWithin(sourcePath, targetPath))
        throw Error("packing into {} would delete the source {}", targetPath.string(), sourcePath.string());
    const std::vector<std::string> files = FilesToPack(sourcePath, targetPath);
    fs::remove_all(targetPath);

    int fileCount = 0;
    std::int64_t totalSize = 0;
    for (auto file = files.begin(); file != files.end();) {
        ByteBuffer entries;
        std::int64_t fileSize = 0;
        do {
            const Bytes content = Files::Read(sourcePath / *file);
            entries.WriteString(*file);
            entries.WriteBytes(content);
            fileSize += std::ssize(content);
        } while (++file != files.end() &&
                 fileSize - Engine::Random::Integer(-fileSizeRange, fileSizeRange) < maxFileSize);
        WritePackFile(targetPath, ++fileCount, entries);
        totalSize += fileSize;
    }

    ByteBuffer index;
    index.WriteInt(fileCount);
    index.WriteInt(static_cast<std::int32_t>(totalSize));
    WritePackFile(targetPath, IndexNumber, index);
}

void AssetBundlePacker::WritePackFile(const fs::path& folder, int number, const ByteBuffer& buffer) const {
    Bytes bytes = buffer.ToBytes();
    Files::Replace(PackFile(folder, number), Encode(bytes));
}

}  // namespace Tovarin::Qor
