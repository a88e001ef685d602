#pragma once

#include <stop_token>

#include "resources/compress/ByteStream.h"

namespace Vuxel::Compress::Info {

/// Is told the amount of work and the amount done, in bytes, on the working thread.
using ProgressDelegate = Engine::Delegate<void(std::int64_t fileSize, std::int64_t processSize)>;

/// The order for one job.
struct FileChangeInfo {
    /// An archive in memory, or as a stream, in place of `inpath`.
    Bytes bytes;
    Ref<ByteStream> instream;
    std::string inpath;
    std::string outpath;
    ProgressDelegate progressDelegate;
    /// Asking it to stop fails the job.
    std::stop_token stop;
};

}  // namespace Vuxel::Compress::Info
