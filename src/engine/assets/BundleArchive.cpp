/*
 * Packs files into a zip in memory and serves them from one as an AssetStore. Pack writes an index
 * entry first, then the files, and reads the finished zip back from its target source. The
 * constructor opens the bytes and has ReadIndex take the name, file list and fingerprint from the
 * index. Sources are counted by libzip, and both the archive and the local Source release one
 * count, which is why each handover is followed by a keep.
 */
#include "engine/assets/BundleArchive.h"

#include <zip.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/JsonNode.h"
#include "engine/core/Error.h"
#include "engine/core/ScopeExit.h"
#include "engine/system/codecs/Md5.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

constexpr const char* IndexFile = ".index.json";
// Pack writes this number and ReadIndex accepts no other, so raising it shuts out bundles that
// were packed before.
constexpr int FormatVersion = 1;
constexpr std::size_t ChunkSize = 64 << 10;

// 2000-01-01 12:00, as zip writes it: every entry has this time, so that packing twice gives the same bytes.
constexpr zip_uint16_t EntryDate = 20 << 9 | 1 << 5 | 1;
// Zip counts years from 1980, hence the 20 in the date, and keeps the hour above eleven bits of
// minutes and two-second steps.
constexpr zip_uint16_t EntryTime = 12 << 11;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

/// `bytes` must outlive it.
Source SourceOver(ByteSpan bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive OpenArchive(const Source& source, int flags) {
    zip_error_t problem;
    zip_error_init(&problem);
    const ScopeExit cleanUp([&] { zip_error_fini(&problem); });
    // If opening fails, the source still belongs to the caller alone, so its count is raised only
    // after the check. The deleter discards changes, so an exception during packing writes
    // nothing.
    Archive archive(zip_open_from_source(source.get(), flags, &problem), zip_discard);
    if (!archive) throw Error("not a bundle: {}", zip_error_strerror(&problem));
    zip_source_keep(source.get());  // The archive has taken one count of it.
    return archive;
}

void AddEntry(zip_t* archive, const std::string& file, ByteSpan bytes) {
    if (bytes.size() > BundleArchive::MaximumFileSize) throw Error("{} is too large for a bundle", file);
    const Source source = SourceOver(bytes);
    const zip_int64_t entry = zip_file_add(archive, file.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (entry < 0) throw Error("{} cannot be packed: {}", file, zip_strerror(archive));
    zip_source_keep(source.get());
    zip_file_set_dostime(archive, entry, EntryTime, EntryDate, 0);
}

/// Grows as bytes come, since the size that an entry claims may be a lie.
template <class Stream>
Bytes ReadToEnd(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t), std::size_t limit) {
    Bytes bytes, chunk(ChunkSize);
    // Zero ends the stream; a negative count also enters the loop and is reported there.
    while (const zip_int64_t count = read(stream, chunk.data(), chunk.size())) {
        if (count < 0) throw Error("the bundle is damaged");
        // Checked before the chunk is added, so the result never grows past the limit.
        if (bytes.size() + count > limit) throw Error("it inflates to more than {} bytes", limit);
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    return bytes;
}

// The map is sorted, so equal input gives an equal index. "A.png" beside "a.png" is refused
// because AssetSet looks files up in lower case and could not tell them apart.
std::string IndexOf(const std::string& name, const std::map<std::string, Bytes>& files) {
    nlohmann::json index{{"format", FormatVersion}, {"name", name}, {"files", nlohmann::json::array()}};
    std::set<std::string> seen;
    for (const auto& [file, bytes] : files) {
        if (!seen.insert(ToLower(file)).second) throw Error("{} differs from another file only in case", file);
        index["files"].push_back(file);
    }
    return index.dump();
}

}  // namespace

Bytes BundleArchive::Pack(const std::string& name, const std::map<std::string, Bytes>& files) {
    // This needs a name of its own: libzip reads the added sources only in zip_close, so the index
    // and the files must live until then.
    const std::string index = IndexOf(name, files);
    const Source target = SourceOver({});
    Archive archive = OpenArchive(target, ZIP_TRUNCATE);
    AddEntry(archive.get(), IndexFile, AsBytes(index));
    for (const auto& [file, bytes] : files) AddEntry(archive.get(), file, bytes);
    // A failed close leaves the archive open, so its message can still be read and the deleter
    // still frees it.
    if (zip_close(archive.get()) != 0) throw Error("{} cannot be packed: {}", name, zip_strerror(archive.get()));
    static_cast<void>(archive.release());  // Closing has freed it.

    if (zip_source_open(target.get()) != 0) throw Error("{} cannot be packed", name);
    // The target outlives the archive through its own count. No limit is needed, since these bytes
    // were just made here.
    return ReadToEnd(target.get(), zip_source_read, SIZE_MAX);
}

// The archive reads from _bytes for as long as it is open, so _bytes must stay declared before
// _archive: it is then set up first and destroyed last.
BundleArchive::BundleArchive(Bytes bytes)
    : _bytes(std::move(bytes)), _archive(OpenArchive(SourceOver(_bytes), ZIP_RDONLY)) {
    try {
        ReadIndex();
    } catch (const Error& error) {
        throw Error("not a bundle: {}: {}", IndexFile, error.what());
    }
}

Bytes BundleArchive::Read(const std::string& file) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(_archive.get(), file.c_str(), 0),
                                                                  zip_fclose);
    if (!entry) throw Error(zip_strerror(_archive.get()));
    // AddEntry refuses files above the same limit, so whatever Pack accepts can be read back.
    return ReadToEnd(entry.get(), zip_fread, MaximumFileSize);
}

void BundleArchive::ReadIndex() {
    const JsonNode index = JsonNode::Parse(AsText(Read(IndexFile)));
    if (index.Get("format").GetInteger() != FormatVersion) throw Error("the format is not {}", FormatVersion);
    _name = index.Get("name").GetText();

    // The directory's checksums stand for the content, which spares reading all of it.
    std::string summary = _name;
    // The index decides what the bundle contains; a zip entry that it does not list stays out of
    // GetFiles.
    for (const JsonNode& item : index.Get("files").GetItems()) {
        const std::string& file = _files.emplace_back(item.GetText());
        zip_stat_t facts;
        if (zip_stat(_archive.get(), file.c_str(), 0, &facts) != 0) throw Error("{} is listed but missing", file);
        // Each file adds a line of path, size and checksum, such as "Tiles/Grass.png 5120
        // 305419896". The bundle's name is in the summary too, so the same files under another
        // name give another fingerprint.
        summary += fmt::format("\n{} {} {}", file, facts.size, facts.crc);
    }
    _fingerprint = Md5(AsBytes(summary));
}

}  // namespace Engine
