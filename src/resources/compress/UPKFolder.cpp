#include "resources/compress/UPKFolder.h"

#include <array>
#include <atomic>
#include <limits>

#include "engine/core/ScopeExit.h"
#include "engine/system/files/Files.h"
#include "framework/binary/ByteBuffer.h"
#include "resources/compress/CodeProgress.h"
#include "resources/compress/FileJob.h"

namespace Vuxel::Compress {
namespace {

namespace fs = std::filesystem;
using Engine::Files, Halvane::ByteBuffer;

constexpr std::int64_t CountSize = 4;
constexpr std::int64_t RecordSize = 16;
constexpr std::int64_t PieceSize = 1024;

struct Entry {
    std::string path;
    std::int64_t startPos = 0;
    std::int64_t size = 0;
};

std::int64_t TotalSize(const std::vector<Entry>& entries) {
    std::int64_t total = 0;
    for (const Entry& entry : entries) total += entry.size;
    return total;
}

void ReadExactly(ByteStream& stream, std::span<std::byte> buffer) {
    while (!buffer.empty()) {
        const std::size_t count = stream.Read(buffer);
        if (count == 0) throw Error("the data ends too early");
        buffer = buffer.subspan(count);
    }
}

Bytes ReadBytes(ByteStream& stream, std::int64_t count) {
    Bytes bytes(count);
    ReadExactly(stream, bytes);
    return bytes;
}

/// Moves the files' bytes, and counts them towards one total.
class Copier {
public:
    Copier(const Info::FileChangeInfo& job, std::int64_t total) : _progress(job), _total(total) {}

    void Copy(ByteStream& from, std::int64_t size, const Engine::ByteSink& to) {
        std::array<std::byte, PieceSize> buffer;
        for (std::int64_t left = size; left > 0; left -= PieceSize) {
            const auto piece = std::span(buffer).first(std::min(left, PieceSize));
            ReadExactly(from, piece);
            to(piece);
            _progress.SetProgressPercent(_total, _done += std::ssize(piece));
        }
    }

    void Finish() const { _progress.Finish(_total); }

private:
    CodeProgress _progress;
    std::int64_t _total;
    std::int64_t _done = 0;
};

std::vector<Entry> ListEntries(const fs::path& folder) {
    std::vector<Entry> entries;
    std::int64_t position = CountSize;
    for (const std::string& file : Files::List(folder)) {
        if (file.ends_with(".meta")) continue;
        entries.push_back({folder.filename() / file, 0, static_cast<std::int64_t>(fs::file_size(folder / file))});
        position += RecordSize + std::ssize(entries.back().path);
    }
    for (Entry& entry : entries) entry.startPos = std::exchange(position, position + entry.size);
    if (position > std::numeric_limits<std::int32_t>::max())
        throw Error("{} is too large for a UPK archive", folder.string());
    return entries;
}

Bytes WriteDirectory(const std::vector<Entry>& entries) {
    ByteBuffer directory;
    directory.WriteInt(static_cast<std::int32_t>(entries.size()));
    for (std::int32_t id = 0; const Entry& entry : entries) {
        directory.WriteInt(id++);
        directory.WriteInt(static_cast<std::int32_t>(entry.startPos));
        directory.WriteInt(static_cast<std::int32_t>(entry.size));
        directory.WriteBytes(Engine::AsBytes(entry.path));
    }
    return directory.ToBytes();
}

std::vector<Entry> ReadDirectory(ByteStream& archive) {
    const std::int64_t length = archive.GetLength();
    const auto isInside = [&](std::int64_t start, std::int64_t size) {
        return start >= 0 && size >= 0 && start + size <= length;
    };
    archive.Seek(0);
    std::vector<Entry> entries;
    for (int left = ByteBuffer(ReadBytes(archive, CountSize)).ReadInt(); left > 0; --left) {
        ByteBuffer record(ReadBytes(archive, RecordSize));
        const std::int64_t id = record.ReadInt(), startPos = record.ReadInt(), size = record.ReadInt();
        const std::int64_t pathLength = record.ReadInt();
        if (!isInside(startPos, size) || !isInside(0, pathLength)) throw Error("entry {} lies outside the archive", id);
        entries.push_back({std::string(Engine::AsText(ReadBytes(archive, pathLength))), startPos, size});
    }
    if (TotalSize(entries) > length) throw Error("the archive's entries overlap");
    return entries;
}

Ref<ByteStream> OpenArchive(const Info::FileChangeInfo& job) {
    if (job.instream) return job.instream;
    if (job.inpath.empty()) return Make<MemoryStream>(job.bytes);
    return Make<FileStream>(job.inpath);
}

/// Throws when a file could not be moved to `target`.
void RequireRoomFor(const fs::path& target) {
    fs::path above = target.parent_path();
    while (!fs::exists(above)) above = above.parent_path();
    if (fs::is_directory(target) || !fs::is_directory(above)) throw Error("{} is blocked", target.string());
}

void MoveFiles(const fs::path& from, const fs::path& to) {
    const std::vector<std::string> files = Files::List(from);
    for (const std::string& file : files) RequireRoomFor(to / file);
    for (const std::string& file : files) {
        fs::create_directories((to / file).parent_path());
        fs::rename(from / file, to / file);
    }
}

/// The files reach their places only when all of them are whole. Each goes to `folder`, `prefix` and its path, but
/// never out of `folder`.
void Extract(ByteStream& archive, const std::vector<Entry>& entries, const fs::path& folder, const std::string& prefix,
             Copier& copier) {
    static std::atomic<int> jobCount = 0;
    const fs::path staging = folder / fmt::format(".unpacking-{}", ++jobCount);
    const auto clear = [&] {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
    };
    clear();
    const Engine::ScopeExit clearAfterwards(clear);

    for (const Entry& entry : entries) {
        Engine::ReplacingFile file(Files::JoinBelow(staging, prefix + entry.path));
        archive.Seek(entry.startPos);
        copier.Copy(archive, entry.size, [&](ByteSpan piece) { file.Write(piece); });
        file.Commit(Engine::Durability::Deferred);
    }
    MoveFiles(staging, folder);
}

}  // namespace

void UPKFolder::PackFolder(const Info::FileChangeInfo& job) {
    fs::path folder = fs::absolute(job.inpath).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    const std::vector<Entry> entries = ListEntries(folder);

    Engine::ReplacingFile archive(job.outpath);
    archive.Write(WriteDirectory(entries));
    Copier copier(job, TotalSize(entries));
    for (const Entry& entry : entries) {
        FileStream file(folder.parent_path() / entry.path);
        copier.Copy(file, entry.size, [&](ByteSpan piece) { archive.Write(piece); });
    }
    archive.Commit();
    copier.Finish();
}

void UPKFolder::UnPackFolder(const Info::FileChangeInfo& job) {
    const Ref<ByteStream> archive = OpenArchive(job);
    const Engine::ScopeExit close([&] { archive->Close(); });
    const std::vector<Entry> entries = ReadDirectory(*archive);
    Copier copier(job, TotalSize(entries));
    // A path goes straight after `outpath`, so what follows its last slash begins the first name of every file.
    const std::string& out = job.outpath;
    const std::size_t end = out.find_last_of("/\\") + 1;
    if (!entries.empty()) Extract(*archive, entries, fs::current_path() / out.substr(0, end), out.substr(end), copier);
    copier.Finish();
}

void UPKFolder::PackFolder(const std::string& inpath, const std::string& outpath, const Progress& progress) {
    PackFolder(FileJob::Order(inpath, outpath, progress));
}

void UPKFolder::PackFolderAsync(const std::string& inpath, const std::string& outpath, const Progress& progress) {
    FileJob::Start(PackFolder, FileJob::Order(inpath, outpath, progress));
}

void UPKFolder::UnPackFolder(const std::string& inpath, const std::string& outpath, const Progress& progress) {
    UnPackFolder(FileJob::Order(inpath, outpath, progress));
}

void UPKFolder::UnPackFolderAsync(const std::string& inpath, const std::string& outpath, const Progress& progress) {
    FileJob::Start(UnPackFolder, FileJob::Order(inpath, outpath, progress));
}

void UPKFolder::UnPackFolderFromBytesAsync(Bytes bytes, const std::string& outpath, const Progress& progress) {
    FileJob::Start(UnPackFolder, {.bytes = std::move(bytes), .outpath = outpath, .progressDelegate = progress});
}

void UPKFolder::UnPackFolderFromStreamAsync(const Ref<ByteStream>& instream, const std::string& outpath,
                                            const Progress& progress) {
    FileJob::Start(UnPackFolder, {.instream = instream, .outpath = outpath, .progressDelegate = progress});
}

}  // namespace Vuxel::Compress
