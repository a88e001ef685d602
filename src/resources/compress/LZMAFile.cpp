#include "resources/compress/LZMAFile.h"

#include "engine/system/codecs/Lzma.h"

namespace Vuxel::Compress {
namespace {

void Run(const Info::FileChangeInfo& job, FileJob::Coder coder, const char* doneMessage) {
    Engine::Guarded([&] {
        FileJob::Recode(job, coder);
        Engine::Log::Info(doneMessage);
    });
}

void Expand(const Engine::ByteSource& source, std::uint64_t, const Engine::ByteSink& sink) {
    Engine::Lzma::Decompress(source, sink, UINT64_MAX);
}

}  // namespace

void LZMAFile::Compress(const Info::FileChangeInfo& job) {
    Run(job, Engine::Lzma::Compress, "压缩完毕");
}

void LZMAFile::DeCompress(const Info::FileChangeInfo& job) {
    Run(job, Expand, "解压完毕");
}

}  // namespace Vuxel::Compress
