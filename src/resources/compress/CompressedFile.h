#pragma once

#include "resources/compress/FileJob.h"

namespace Vuxel::Compress {

/// The forms by path of a helper's two jobs. The asynchronous ones return at once: the output is there when progress
/// reports that all is done.
template <class Helper>
class CompressedFile {
public:
    using Progress = Info::ProgressDelegate;

    static void Compress(const std::string& inpath, const std::string& outpath, const Progress& progress = {}) {
        Helper::Compress(FileJob::Order(inpath, outpath, progress));
    }

    static void DeCompress(const std::string& inpath, const std::string& outpath, const Progress& progress = {}) {
        Helper::DeCompress(FileJob::Order(inpath, outpath, progress));
    }

    static void CompressAsync(const std::string& inpath, const std::string& outpath, const Progress& progress = {}) {
        FileJob::Start(Helper::Compress, FileJob::Order(inpath, outpath, progress));
    }

    static void DeCompressAsync(const std::string& inpath, const std::string& outpath, const Progress& progress = {}) {
        FileJob::Start(Helper::DeCompress, FileJob::Order(inpath, outpath, progress));
    }
};

}  // namespace Vuxel::Compress
