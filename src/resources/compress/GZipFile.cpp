#include "resources/compress/GZipFile.h"

#include "engine/system/codecs/Gzip.h"

namespace Vuxel::Compress {

void GZipFile::Compress(const Info::FileChangeInfo& job) {
    FileJob::Recode(job,
                    [](const auto& source, std::uint64_t, const auto& sink) { Engine::Gzip::Compress(source, sink); });
}

void GZipFile::DeCompress(const Info::FileChangeInfo& job) {
    FileJob::Recode(job, [](const auto& source, std::uint64_t, const auto& sink) {
        Engine::Gzip::Decompress(source, sink, UINT64_MAX);
    });
}

}  // namespace Vuxel::Compress
