#pragma once

#include "resources/compress/CompressedFile.h"

namespace Vuxel::Compress {

/// One file to and from gzip. A failure throws.
class GZipFile : public CompressedFile<GZipFile> {
public:
    using CompressedFile::Compress, CompressedFile::DeCompress;

    static void Compress(const Info::FileChangeInfo& job);
    static void DeCompress(const Info::FileChangeInfo& job);
};

}  // namespace Vuxel::Compress
