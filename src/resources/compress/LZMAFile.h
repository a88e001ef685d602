#pragma once

#include "resources/compress/CompressedFile.h"

namespace Vuxel::Compress {

/// One file to and from the ".lzma" format. A failure is logged.
class LZMAFile : public CompressedFile<LZMAFile> {
public:
    using CompressedFile::Compress, CompressedFile::DeCompress;

    static void Compress(const Info::FileChangeInfo& job);
    static void DeCompress(const Info::FileChangeInfo& job);
};

}  // namespace Vuxel::Compress
